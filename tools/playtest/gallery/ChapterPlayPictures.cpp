#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/core/Faults.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "playtest/ChapterStart.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Bot.h"
#include "state/Data.h"

namespace {

/// A picture taken this far through the bot's play, before the chapter is decided.
struct Moment {
    const char* name;
    float share;
};

constexpr std::array kMoments = {Moment{"1_early", 0.15F}, Moment{"2_middle", 0.5F}, Moment{"3_late", 0.85F}};

/// How often the play stops for a picture, so that a chapter that ends early has one from just before its result.
constexpr float kGlance = 2;

/// One chapter played by the bot: once to learn how long it lasts, then again for the pictures. It starts on the
/// first picture asked of it.
class ChapterPlay {
public:
    ChapterPlay(Playtest& game, int chapter) : game(game), chapter(chapter) {}

    /// The game at that share of the play, or last seen before the chapter ended.
    Bitmap At(float share) {
        if (!bot) {
            Measure();
            Start();
        }
        const float seconds = share * length;
        while (played < seconds && !hasEnded) {
            const float step = std::min(kGlance, seconds - played);
            hasEnded = bot->Play(step);
            played += step;
            if (!hasEnded) {
                lastSeen = Graphics::TakePicture();
            }
        }
        return *lastSeen;
    }

    /// Puts the level away as the menus' pictures expect to find the game.
    void Leave() {
        if (!bot) {
            return;
        }
        LeaveLevel();
        game.LoadScene("Clear");
        ClosePanels();
    }

private:
    void Measure() {
        Start();
        bot->Play();
        length = bot->Report()["seconds"].AsFloat();
    }

    void Start() {
        const ChapterStart start{.chapter = chapter, .level = chapter + 1};
        start.Run(game);
        bot.emplace(game);
        lastSeen = Graphics::TakePicture();
    }

    Playtest& game;
    int chapter;
    std::optional<Bot> bot;
    std::optional<Bitmap> lastSeen;
    float length = 0;
    float played = 0;
    bool hasEnded = false;
};

/// Three moments of each chapter whose scene the content has, as the bot plays it.
void AddChapterPlay(Playtest& game, Gallery& gallery) {
    for (int chapter = 0; chapter < Data::ChapterMaxNum; ++chapter) {
        const std::string scene = fmt::format("Chapter{:02}", chapter);
        if (!Scenes::Exists(scene)) {
            continue;
        }
        ChapterPlay play(game, chapter);
        for (const Moment& moment : kMoments) {
            gallery.Add(fmt::format("play/{}/{}", scene, moment.name), [&] { return play.At(moment.share); });
        }
        Faults::Guard(scene, [&] { play.Leave(); });
    }
}

const GallerySection kChapterPlay("chapters in play", AddChapterPlay);

}  // namespace
