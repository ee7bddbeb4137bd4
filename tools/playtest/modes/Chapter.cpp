/*
 * Runs one chapter from a prepared start under the bot's control, then adds the chapter's stars
 * and the logged errors to the bot's report.
 */
#include "playtest/ChapterStart.h"
#include "playtest/ErrorLines.h"
#include "playtest/Registry.h"
#include "playtest/bot/Bot.h"
#include "state/Data.h"

namespace {

Outcome PlayChapter(Playtest& game, Arguments& arguments) {
    const Tactic::Style style = arguments.Flag("--newcomer") ? Tactic::Style::Newcomer : Tactic::Style::Skilled;
    // Made before the start runs, so that errors logged during loading count as well.
    const ErrorLines errors;
    const ChapterStart start = ChapterStart::Take(arguments);
    arguments.Finish();
    start.Run(game);
    Bot bot(game, style);
    bot.Play();
    Json report = bot.Report();
    report.Set("stars", Data::self->chapterStars[start.chapter]);
    errors.Report(report);
    // A won chapter still fails if even one error was counted.
    return {report, report["won"].AsBool() && errors.Count() == 0};
}

const Mode kChapter("chapter N [--tank T] [--plane P] [--level L] [--newcomer]",
                    "let the bot, or a newcomer, play a chapter, on a save that is fit for it", PlayChapter);

}  // namespace
