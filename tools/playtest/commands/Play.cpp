/*
 * Two commands that play the game: one starts a chapter from its arguments, the other hands play
 * to a bot and returns its report.
 */
#include "playtest/ChapterStart.h"
#include "playtest/Registry.h"
#include "playtest/bot/Bot.h"

namespace {

void StartChapter(Playtest& game, Arguments& arguments) {
    ChapterStart::Take(arguments).Run(game);
}

Json LetBotPlay(Playtest& game, Arguments& arguments) {
    const Tactic::Style style = arguments.Flag("--newcomer") ? Tactic::Style::Newcomer : Tactic::Style::Skilled;
    // Read after the flag, so what is left is SECONDS. With a time given, a bot that stops short
    // still reports; without one, that is an error.
    const bool isTimed = !arguments.IsEmpty();
    Bot bot(game, style);
    if (!bot.Play(arguments.NumberOr("SECONDS", Bot::kPatience)) && !isTimed) {
        throw std::runtime_error("the bot did not get to the level's end");
    }
    return bot.Report();
}

const Command kChapter("chapter N [--tank T] [--plane P] [--level L]", "start a chapter, on a save that is fit for it",
                       StartChapter);
const Command kBot(
    "bot [SECONDS] [--newcomer]",
    "let the bot play to the level's end, or for that long at most; or a newcomer, who holds D and J and "
    "does what the screen shows him",
    LetBotPlay);

}  // namespace
