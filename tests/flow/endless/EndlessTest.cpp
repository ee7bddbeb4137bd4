#include <optional>
#include <set>

#include "engine/core/Strings.h"
#include "flow/boot/GamePlayers.h"
#include "flow/boot/InitSet.h"
#include "flow/endless/BtnEndless.h"
#include "flow/endless/EndLessModeMgr.h"
#include "flow/endless/EndlessRoad.h"
#include "hud/GamePanel.h"
#include "player/tank/Player.h"
#include "state/GameDataSave.h"
#include "tests/game_support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLastTank = Data::MaxPlayer - 1;

// Road pieces a to e and r, waves w1, w2 scripted and x, y random: their fights lie far off, so that nothing spawns.
constexpr auto kTemplates = R"(
    { "name": "a", "base": "endless/road" }, { "name": "b", "base": "endless/road" },
    { "name": "c", "base": "endless/road" }, { "name": "d", "base": "endless/road" },
    { "name": "e", "base": "endless/road" }, { "name": "r", "base": "endless/road" },
    { "name": "w1", "base": "endless/wave", "with": { "ahead": 50000 } },
    { "name": "w2", "base": "endless/wave", "with": { "ahead": 50000 } },
    { "name": "x", "base": "endless/wave", "with": { "ahead": 50000 } },
    { "name": "y", "base": "endless/wave", "with": { "ahead": 50000 } },
    { "name": "RoadSigns", "base": "endless/sign" }, { "name": "station", "base": "endless/station" })";

constexpr auto kManager = R"(
    "roadLimit": 3, "door": "DoorS",
    "prefabList": ["a", "b", "c", "d", "e", "r", "w1", "w2", "x", "y", "RoadSigns", "station"],
    "showRoadList": ["a", "b", "c", "d", "e"], "randomRoad": "r",
    "showEnemyList": ["w1", "w2"], "enemyLevelList": [7, 9], "roadIntervalList": [40, 5],
    "randomEnemy": "x,x,y", "levelOrigion": 10, "levelStep": 3)";

std::string Manager(const std::string& extra) {
    return fmt::format(R"({{ "name": "EndLessModeMgr", "EndLessModeMgr": {{ {}{} }}, "children": [{}] }})", kManager,
                       extra.empty() ? "" : ", " + extra, kTemplates);
}

class EndlessTest : public GameTest {
protected:
    /// Enters a run on a scene whose manager has these further fields, and waits until the tank has driven in.
    void Enter(const std::string& extra = "") {
        InitSet::self->beCancleDialog = true;
        InitSet::self->beCancleTeach = true;
        InitSet::self->beUnTryRole = true;
        WriteContent("scenes/EndLessMode.json",
                     fmt::format(R"({{ "base": "level/chapter", "with": {{ "land": "endless/land", "length": 100000 }},
                                     "children": [{}] }})",
                                 Manager(extra)));
        // On the goal screen, which outlives the scene.
        const Ref<Object> button = Spawn(R"({ "BtnEndless": {} })");
        button->KeepAcrossScenes();
        button->Get<BtnEndless>()->btnWujin();
        RunUntilTrue([] { return EndLessModeMgr::Instance && EndLessModeMgr::Instance->playerComeInEnd; });
    }

    void RunUntilTrue(const std::function<bool()>& isDone, float seconds = 20) {
        for (float waited = 0; !isDone(); waited += kFrame) {
            ASSERT_LT(waited, seconds) << "waited in vain";
            RunFrames(1);
        }
    }

    EndLessModeMgr& Run() const { return *EndLessModeMgr::Instance; }

    /// Puts the tank that far past where the move distance counts from, and lets a frame run.
    void DriveOn(float distance) {
        Player::self->Owner().SetPosition({0, 0, Run().curPlayerDis + distance});
        RunFrames(1);
    }

    std::vector<std::string> RoadNames() const {
        std::vector<std::string> names;
        for (const Ref<Object>& piece : Run().loadedRoadList) {
            names.push_back(piece->Name());
        }
        return names;
    }

    /// The wave now shown, if any.
    std::optional<EndlessPrefab> RunningWave() const {
        for (const EndlessPrefab& shown : Run().activeList) {
            if (shown.name == "w1" || shown.name == "w2" || shown.name == "x" || shown.name == "y") {
                return shown;
            }
        }
        return std::nullopt;
    }

    /// Starts the next wave and ends it again, giving its name and level.
    std::pair<std::string, int> PlayWave(float distance = 30) {
        DriveOn(distance);
        const std::optional<EndlessPrefab> wave = RunningWave();
        if (!wave) {
            return {"", 0};
        }
        Run().SetMissionOver(*wave->obj);
        RunFrames(1);
        return {wave->name, Run().curEnemyLevel};
    }
};

TEST_F(EndlessTest, EntryStartsTheRunOnAFreshTallyWithTheLastTankOnTrialWhileItIsNotOwned) {
    Data::self->endLessRewardItemData = {4, 5, 6};
    Enter();
    EXPECT_TRUE(Data::self->endlessMode);
    EXPECT_TRUE(GamePanel::bePanelActive());
    EXPECT_THAT(Data::self->endLessRewardItemData, ElementsAre(0, 0, 0));
    ASSERT_TRUE(GamePlayers::self->tryGameObj);
    EXPECT_FALSE(GamePlayers::self->tryGameObj->IsActive());
    EXPECT_EQ(Run().waveNum, 0);
}

TEST_F(EndlessTest, WithTheLastTankOwnedNoTrialIsPrepared) {
    GameDataSave::BuyRole(RoleType::T_Tank, kLastTank);
    Enter();
    EXPECT_FALSE(GamePlayers::self->tryGameObj);
}

TEST_F(EndlessTest, TheRoadGrowsAtEachTriggerOnceAndThenCyclesItsPieces) {
    Enter();
    EXPECT_THAT(RoadNames(), ElementsAre("a", "b"));
    Player::self->Owner().SetPosition({0, 0, 95});
    RunFrames(2);
    Player::self->Owner().SetPosition({0, 0, 97});
    RunFrames(2);
    EXPECT_THAT(RoadNames(), ElementsAre("a", "b", "c")) << "a trigger fires once";
    Run().OnLoadNextRoad();
    Run().OnLoadNextRoad();
    EXPECT_THAT(RoadNames(), ElementsAre("b", "c", "d", "a")) << "e is never used";
    EXPECT_EQ(Run().roadNum, 4);
    EXPECT_FLOAT_EQ(Run().loadedRoadList.Last()->Position().z, 400);
    EXPECT_FLOAT_EQ(Run().door->Position().z, 100);
    EXPECT_FALSE(Run().loadedRoadList.Last()->Get<SingleRoad>()->trigger->isTrigger);
}

TEST_F(EndlessTest, WavesFollowTheScriptAndThenDrawEachRandomOneOncePerCycle) {
    Enter();
    // The first distance counts from the road's start, where the tank has not yet been.
    EXPECT_EQ(PlayWave(39).first, "");
    EXPECT_EQ(PlayWave(41), std::make_pair(std::string("w1"), 7));
    EXPECT_EQ(PlayWave(6), std::make_pair(std::string("w2"), 9));
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::multiset<std::string> drawn;
        for (int i = 0; i < 3; ++i) {
            const int wave = Run().waveNum;
            EXPECT_EQ(PlayWave(19.5F).first, "") << "never below 20";
            const auto [name, level] = PlayWave(29.5F);
            EXPECT_EQ(level, 10 + wave * 3);
            drawn.insert(name);
        }
        EXPECT_THAT(drawn, ElementsAre("x", "x", "y"));
    }
}

}  // namespace
