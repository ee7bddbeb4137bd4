/*
 * Measures a fight at full strength and then how long chapter scenes take to load. GatherAttackers
 * lets the bot play until the melee has its full number of attackers, and MeasureFight times that
 * same crowd undrawn and then drawn. The order matters: SlowestLoad leaves the level, so it runs
 * after every figure that needs the fight.
 */
#include "playtest/bench/Fight.h"

#include <ctime>

#include "enemies/zones/EnemyCreat.h"
#include "engine/scene/Scenes.h"
#include "flow/chapters/ChapterMgr.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "playtest/ChapterStart.h"
#include "playtest/bot/Bot.h"
#include "state/Data.h"

namespace {

constexpr int kUndrawnFrames = 2000;
constexpr int kDrawnFrames = 300;
constexpr int kMostSecondsToGather = 60;
constexpr float kSecondsToCloseIn = 5;

void MakeTough(Biont& role) {
    constexpr int kHitPoints = 10'000'000;
    role.maxHp = kHitPoints;
    role.curHp = kHitPoints;
}

void GatherAttackers(Playtest& game) {
    game.LoadScene("Melee");
    MakeTough(*Player::self);
    MakeTough(*FollowC::self);
    Bot bot(game);
    // The count is tested before the limit, so attackers who are complete after the sixtieth
    // second still pass.
    for (int second = 0; Data::self->curAttakEnemyNum < EnemyCreat::kMostAttackers; ++second) {
        if (second == kMostSecondsToGather) {
            throw std::runtime_error("the attackers did not gather");
        }
        bot.Play(1);
    }
    bot.Play(kSecondsToCloseIn);
}

double SlowestLoad(Playtest& game) {
    LeaveLevel();
    double slowest = 0;
    for (const ChapterContrl& chapter : ChapterMgr::self->chaptersCtrl) {
        if (Scenes::Exists(chapter.chapterName)) {
            // A fresh stopwatch for each scene, since the figure is the slowest single load and
            // not the sum.
            const Stopwatch stopwatch;
            game.LoadScene(chapter.chapterName);
            slowest = std::max(slowest, stopwatch.Milliseconds());
        }
    }
    return slowest;
}

}  // namespace

void MeasureFight(Playtest& game, Figures& figures) {
    GatherAttackers(game);
    // The bot's own hands let go of their keys when GatherAttackers returned. One Apply is enough
    // here: the fire key stays down until these hands are destroyed at the end of the function.
    Hands hands;
    hands.Shoot();
    hands.Apply();

    const Stopwatch stopwatch;
    const std::clock_t cpuStart = std::clock();
    game.RunFor(kUndrawnFrames * Playtest::kFrame);
    figures.Set("fight_ms", stopwatch.Milliseconds() / kUndrawnFrames);
    figures.Set("fight_cpu_ms",
                1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / kUndrawnFrames);
    figures.MeasureDrawing(game, kDrawnFrames);
    figures.Set("fight_attackers", Data::self->curAttakEnemyNum);
    figures.Set("load_ms", SlowestLoad(game));
}
