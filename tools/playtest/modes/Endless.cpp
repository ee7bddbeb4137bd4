#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "flow/endless/EndLessModeMgr.h"
#include "hud/GamePanel.h"
#include "hud/results/PanelEndLessSettle.h"
#include "hud/results/SettleReward.h"
#include "hud/settle/PanelEndLessGetTreasure.h"
#include "menus/chapters/PanelLevelGoalEndLess.h"
#include "playtest/ChapterStart.h"
#include "playtest/Registry.h"
#include "playtest/bench/Figures.h"
#include "playtest/bot/Bot.h"
#include "state/Data.h"
#include "state/EnargyMgr.h"
#include "state/GameDataSave.h"

namespace {

constexpr float kLongestLoad = 10;
constexpr float kLongestWave = 150;  // a boss at a high level takes a while
constexpr float kStep = 0.5F;
constexpr double kMebibyte = 1024.0 * 1024.0;
constexpr double kAllowedGrowth = 1.05;  // of objects and memory, once every kind of wave, road and chest has run
constexpr double kAllowedSlowing = 2;    // of the frame time, which is measured on a shared machine
constexpr std::size_t kTimedWaves =
    3;  // frame times are compared as means of this many waves, so one busy wave is no trend
constexpr float kLastChestSeconds = 12;  // the last wave's win, and its chest
constexpr float kSettleSeconds = 5;      // until the settle panel has counted up its rows
constexpr int kPaidLines = 2;            // coins and fragments: what the settle panel shows

/// What the run weighs at the end of a wave.
struct Weight {
    int objects = 0;
    double mib = 0;
    double frameMs = 0;

    Json ToJson() const { return Json::MakeObject({{"objects", objects}, {"mib", mib}, {"frame_ms", frameMs}}); }
};

/// The mean of up to `kTimedWaves` frame times from `first` on.
double MeanFrameMs(const std::vector<double>& frameMs, std::size_t first) {
    const std::size_t end = std::min(frameMs.size(), first + kTimedWaves);
    if (first >= end) {
        return 0;
    }
    return std::accumulate(frameMs.begin() + static_cast<std::ptrdiff_t>(first),
                           frameMs.begin() + static_cast<std::ptrdiff_t>(end), 0.0) /
           static_cast<double>(end - first);
}

int CountObjects() {
    int count = 0;
    World::Visit(Hidden::Include, [&count](const Object&) {
        ++count;
        return true;
    });
    return count;
}

/// Names of every wave that the scene can show, and of its station.
std::set<std::string> AllKinds(const EndLessModeMgr& run) {
    std::set<std::string> kinds;
    for (const List<std::string>& names : {run.showEnemyList, run.randomEnemyList}) {
        kinds.insert(names.begin(), names.end());
    }
    if (!run.stationList.empty()) {
        kinds.insert(EndLessModeMgr::kStationName);
    }
    return kinds;
}

void NoteShown(const EndLessModeMgr& run, std::set<std::string>& seen) {
    for (const EndlessPrefab& shown : run.activeList) {
        seen.insert(shown.name);
    }
}

Json Unseen(const std::set<std::string>& kinds, const std::set<std::string>& seen) {
    Json unseen = Json::MakeArray();
    for (const std::string& kind : kinds) {
        if (!seen.contains(kind)) {
            unseen.Add(kind);
        }
    }
    return unseen;
}

/// Once the road has all its pieces, it only moves them on: every kind of road that the run has is out.
bool HasWholeRoad(const EndLessModeMgr& run) {
    return run.loadedRoadList.Count() > run.roadLimit;
}

/// Opens the endless goal screen over the chapter screen and presses its start, as a player would.
void EnterEndless(Playtest& game) {
    EnargyMgr::self->AddEnargy(1);
    PanelLevelGoalEndLess::OpenPanel();
    if (!game.RunUntil([] { return PanelLevelGoalEndLess::self->isClick; }, kLongestLoad)) {
        throw std::runtime_error("the endless goal screen took no presses");
    }
    PanelLevelGoalEndLess::self->BtnStart(true, true);
    if (!game.RunUntil([] { return GamePanel::bePanelActive() && EndLessModeMgr::Instance; }, kLongestLoad)) {
        throw std::runtime_error("the endless run did not load");
    }
}

/// Adds up what each chest paid, as it closes.
struct ChestTally {
    bool wasOpen = false;
    int closed = 0;
    std::array<int, kPaidLines> paid{};

    void Look() {
        const bool isOpen = PanelEndLessGetTreasure::bePanelActive();
        if (wasOpen && !isOpen) {
            for (int line = 0; line < kPaidLines; ++line) {
                paid[line] += PanelEndLessGetTreasure::self->paid[line];
            }
            ++closed;
        }
        wasOpen = isOpen;
    }
};

/// Whether the chest has given away the last role that it gives in a run: the showcase makes that role's model then.
bool HasGivenEveryRole(const ChestTally& chests) {
    return chests.closed >= PanelEndLessGetTreasure::kTankWave;
}

/// Ends the run on its settle panel, and answers whether its rows show what the chests paid.
bool SettlesAsPaid(Playtest& game, Bot& bot, ChestTally& chests, Json& report) {
    const int closed = chests.closed;
    for (float played = 0; played < kLastChestSeconds && chests.closed == closed; played += kStep) {
        bot.Play(kStep);
        chests.Look();
    }
    PanelEndLessSettle::OpenPanel();
    game.RunFor(kSettleSeconds);
    const SettleReward& rows = *PanelEndLessSettle::self->settleReward;
    Json shown = Json::MakeArray();
    bool isExact = true;
    for (int line = 0; line < kPaidLines; ++line) {
        shown.Add(rows.rewardNums[line]->text);
        isExact = isExact && rows.rewardNums[line]->text == fmt::format("x{}", chests.paid[line]);
    }
    report.Set("chests_paid", Json::MakeArray({chests.paid[0], chests.paid[1]}));
    report.Set("settle_shows", shown);
    return isExact;
}

/// Plays until the wave has ended and the next is due. False if the run ended or the wave took too long.
bool PlayWave(Bot& bot, const EndLessModeMgr& run, int wave, std::set<std::string>& seen, int& frames,
              ChestTally& chests) {
    for (float played = 0; played < kLongestWave; played += kStep) {
        if (bot.Play(kStep)) {
            return false;
        }
        chests.Look();
        frames += ToInt(kStep / Playtest::kFrame);
        NoteShown(run, seen);
        if (run.waveNum >= wave && run.isMissionOver) {
            return true;
        }
    }
    return false;
}

/// Takes "[--tank T] [--plane P] [--chapter C]", makes the save fit with top-level roles and the chapter selected, and
/// starts a run.
void StartEndless(Playtest& game, Arguments& arguments) {
    ChapterStart start;
    start.tank = arguments.IntOption("--tank", 0);
    start.plane = arguments.IntOption("--plane", 0);
    start.chapter = arguments.IntOption("--chapter", 0);
    start.level = arguments.IntOption("--level", 0);
    const bool isTopLevel = start.level <= 0;
    start.level = std::max(start.level, 1);
    start.Prepare(game);
    if (isTopLevel) {
        GameDataSave::AddMaxLevel(RoleType::T_Tank, start.tank);
        GameDataSave::AddMaxLevel(RoleType::T_Plane, start.plane);
    }
    EnterEndless(game);
}

Outcome PlayEndless(Playtest& game, Arguments& arguments) {
    const int waves = arguments.Int("WAVES");
    StartEndless(game, arguments);

    const EndLessModeMgr& run = *EndLessModeMgr::Instance;
    const std::set<std::string> kinds = AllKinds(run);
    std::set<std::string> seen;
    std::optional<Weight> settled;
    Weight last;
    Json objects = Json::MakeArray();  // at the end of each wave
    std::vector<double> frameMs;       // of each wave
    std::size_t settledWave = 0;       // the index into frameMs of the wave that settled the run
    bool isAllOut = false;             // every kind of wave, road and chest has been out
    Bot bot(game);
    ChestTally chests;
    int wave = 1;
    for (; wave <= waves; ++wave) {
        Stopwatch clock;
        int frames = 0;
        if (!PlayWave(bot, run, wave, seen, frames, chests)) {
            break;
        }
        last = {CountObjects(), static_cast<double>(Device::Memory().resident) / kMebibyte,
                clock.Milliseconds() / std::max(frames, 1)};
        objects.Add(last.objects);
        frameMs.push_back(last.frameMs);
        // The first wave played wholly after that settles the run, so that what was made for the first of each
        // kind is no part of its frame time.
        if (!settled && isAllOut) {
            settled = last;
            settledWave = frameMs.size() - 1;
        }
        isAllOut = std::ranges::includes(seen, kinds) && HasWholeRoad(run) && HasGivenEveryRole(chests);
    }
    const int cleared = std::min(wave - 1, waves);
    const bool isSteady =
        !settled || (last.objects <= settled->objects * kAllowedGrowth && last.mib <= settled->mib * kAllowedGrowth &&
                     MeanFrameMs(frameMs, frameMs.size() - std::min(frameMs.size(), kTimedWaves)) <=
                         MeanFrameMs(frameMs, settledWave) * kAllowedSlowing);
    Json report = bot.Report();
    report.Set("waves", cleared);
    report.Set("distance", ToInt(run.moveDistance));
    report.Set("unseen", Unseen(kinds, seen));
    report.Set("settled", settled ? settled->ToJson() : Json());
    report.Set("last", last.ToJson());
    report.Set("objects", objects);
    const bool isPaidAsShown = cleared == waves && SettlesAsPaid(game, bot, chests, report);
    return {report, cleared == waves && isSteady && isPaidAsShown};
}

const Mode kEndless("endless WAVES [--tank T] [--plane P] [--chapter C]",
                    "let the bot play an endless run with top-level roles, and watch that it stays the same size",
                    PlayEndless);

const Command kStartEndless(
    "endless [--tank T] [--plane P] [--chapter C] [--level L]",
    "start an endless run with top-level roles, or roles of level L, from the endless goal screen", StartEndless);

}  // namespace
