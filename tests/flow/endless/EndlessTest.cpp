#include <cmath>
#include <optional>
#include <set>

#include "engine/core/Json.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/Text3D.h"
#include "engine/render/stage/Sky.h"
#include "engine/scene/World.h"
#include "flow/boot/GamePlayers.h"
#include "flow/boot/InitSet.h"
#include "flow/endless/BtnEndless.h"
#include "flow/endless/EndLessModeMgr.h"
#include "flow/endless/EndlessRoad.h"
#include "hud/GamePanel.h"
#include "player/tank/Player.h"
#include "state/GameDataSave.h"
#include "tests/game_support/GameTest.h"
#include "world/scenery/Cloud.h"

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

/// The manager with its templates; `extra` gives fields over those above, and a null one takes a field away.
std::string Manager(const std::string& extra) {
    Json fields = Json::Parse(fmt::format("{{ {} }}", kManager));
    const Json over = Json::Parse(fmt::format("{{ {} }}", extra));
    for (const auto& [key, value] : over.Members()) {
        if (value.IsNull()) {
            fields.Remove(key);
        } else {
            fields.Set(key, value);
        }
    }
    return fmt::format(R"({{ "name": "EndLessModeMgr", "EndLessModeMgr": {}, "children": [{}] }})", fields.Dump(),
                       kTemplates);
}

class EndlessTest : public GameTest {
protected:
    /// Enters a run on a scene whose manager has these further fields, and waits until the tank has driven in.
    void Enter(const std::string& extra = "") {
        WriteContent("scenes/EndLessMode.json",
                     fmt::format(R"({{ "base": "level/chapter", "with": {{ "land": "endless/land", "length": 100000 }},
                                     "children": [{}] }})",
                                 Manager(extra)));
        EnterTheScene();
    }

    /// Enters a run on the endless scene as the content has it, or as a test wrote it.
    void EnterTheScene() {
        InitSet::self->beCancleDialog = true;
        InitSet::self->beCancleTeach = true;
        InitSet::self->beUnTryRole = true;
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

const Color kSkyMark = Color::Hex(0xFF00FF);  // a sky that nothing else is painted in

/// The lowest row of the picture, from its top, in which the sky shows in that column; -1 where it does not.
int LowestSkyRow(const Bitmap& picture, int column) {
    for (int row = picture.height - 1; row >= 0; --row) {
        const Pixel seen = picture.At(column, row);
        if (seen.r == 255 && seen.g == 0 && seen.b == 255) {
            return row;
        }
    }
    return -1;
}

// Where the camera stands at the start, it sees past the road's start: the ground and the hills behind it reach the
// picture's left edge as they do its middle, on any screen shape.
TEST_F(EndlessTest, TheGroundAndItsBackdropReachTheLeftEdgeWhereTheRunStarts) {
    Enter();
    World::Find("Land")->Get<Sky>()->colors = {kSkyMark, kSkyMark, kSkyMark};
    for (const char* size : {"1280x720", "1024x768", "1920x1080", "2560x1080"}) {
        SCOPED_TRACE(size);
        Screen::SetMode(ScreenMode::Parse(size));
        RunFrames(2);
        const Bitmap picture = Graphics::TakePicture();
        const int middle = LowestSkyRow(picture, picture.width / 2);
        ASSERT_GT(middle, 0) << "no sky in the middle";
        EXPECT_LE(LowestSkyRow(picture, 0), middle + picture.height / 20);
    }
}

// The clouds that drift across the sky ride on the camera, and their flat paint faces it there as it faces the camera
// of a chapter: seen edge on, a cloud is a thin white streak.
TEST_F(EndlessTest, TheDriftingCloudsFaceTheCameraThatCarriesThem) {
    EnterTheScene();
    const Vec3 view = Camera::Main()->Owner().Forward();
    ASSERT_FALSE(Run().cloudData.empty());
    for (const CloudMoveClass& cloud : Run().cloudData) {
        SCOPED_TRACE(cloud.cloudObj->Name());
        // A cloud is painted flat across its own x.
        EXPECT_GT(std::abs(glm::dot(cloud.cloudObj->TransformDirection({1, 0, 0}), view)), 0.99f);
    }
}

TEST_F(EndlessTest, EntryStartsTheRunOnAFreshTallyWithTheLastTankOnTrialWhileItIsNotOwned) {
    Data::self->endLessRewardItemData = {4, 5, 6};
    Enter();
    EXPECT_TRUE(Data::self->endlessMode);
    EXPECT_TRUE(GamePanel::bePanelActive());
    EXPECT_EQ(Data::self->EnterEndLessModelNum, 1) << "the HUD opened twice counts one run";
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

TEST_F(EndlessTest, AStationComesInPhasesHoldsTheTankAndReleasesTheNextWaveWhenGone) {
    // It arrives while the sign at 45 is in view, and waits; its arrival takes longer than the tank is held.
    Enter(R"("stationAniCanMove": 0.5, "roadSignsList": [{ "dis": 45 }],
             "stationList": [{ "waveNum": 0, "creatMile": 40, "animationMile": 2, "showPanelMile": 2, "destoryMile": 2 }])");
    EndLessModeMgr& run = Run();
    DriveOn(39);
    EXPECT_FALSE(run.isStationCreat);
    EXPECT_FALSE(run.canCreatEnemy) << "a station before the first wave";
    DriveOn(41);
    ASSERT_TRUE(run.isStationCreat);
    EXPECT_EQ(run.stationObj->Position(), kZero);
    DriveOn(3);
    EXPECT_FALSE(run.isStationAni) << "a sign is in view";
    DriveOn(300);
    RunUntilTrue([&] { return run.isStationAni; }, 3);  // once the camera has left the sign behind
    EXPECT_TRUE(Player::self->IsDisControl);
    EXPECT_TRUE(run.GetIsStationAni());
    RunSeconds(0.7F);
    EXPECT_FALSE(run.GetIsStationAni());
    EXPECT_FALSE(Player::self->IsDisControl);
    DriveOn(3);
    EXPECT_TRUE(run.isShowStationPanel);
    EXPECT_FALSE(run.canCreatEnemy);
    DriveOn(3);
    EXPECT_FALSE(run.stationObj->IsActive());
    EXPECT_FALSE(run.isStationCreat || run.isStationAni || run.isShowStationPanel);
    EXPECT_TRUE(run.canCreatEnemy);
    EXPECT_EQ(PlayWave(41).first, "w1") << "the next wave counts from the station's leaving";
}

TEST_F(EndlessTest, RandomStationsComeAtTheirGapButOnlyAfterTheLastScriptedOne) {
    Enter(
        R"("stationList": [{ "waveNum": 1, "creatMile": 1, "animationMile": 1, "showPanelMile": 1, "destoryMile": 1 }],
             "randomStationData": { "waveNumMin": 2, "waveNumMax": 3, "creatMileMin": 1, "creatMileMax": 2,
                                    "animationMileMin": 1, "animationMileMax": 2, "showPanelMileMin": 1,
                                    "showPanelMileMax": 2, "destoryMileMin": 1, "destoryMileMax": 2 })");
    EndLessModeMgr& run = Run();
    std::vector<int> stationsAfter;
    for (int wave = 0; wave < 7; ++wave) {
        RunFrames(1);
        if (!run.canCreatEnemy) {
            stationsAfter.push_back(run.waveNum);
            for (int step = 0; step < 20 && !run.canCreatEnemy; ++step) {
                DriveOn(300);
                RunSeconds(0.5F);
            }
        }
        PlayWave(wave == 0 ? 41 : 30);
    }
    EXPECT_THAT(stationsAfter, ElementsAre(1, 3, 5));
}

TEST_F(EndlessTest, ScriptedSignsComeOnePerFrameAndEachGoesBackToThePoolOnce) {
    Enter(R"("roadSignsList": [{ "dis": 10 }, { "dis": 20 }])");
    EndLessModeMgr& run = Run();
    RunFrames(1);
    EXPECT_EQ(run.roadSignsObjList.Count(), 1);
    RunFrames(1);
    const float origin = run.playerOrigionPosZ;
    ASSERT_EQ(run.roadSignsObjList.Count(), 2);
    EXPECT_FLOAT_EQ(run.roadSignsObjList[0]->Position().z, origin + 10);
    EXPECT_FLOAT_EQ(run.roadSignsObjList[1]->Position().z, origin + 20);
    EXPECT_EQ(run.roadSignsObjList[1]->Get<RoadSigns>()->num->text, "20M");

    // Out of view behind the tank during a fight, each hides itself once, 3 s later.
    Data::self->isAttackMode = true;
    Player::self->Owner().SetPosition({0, 0, origin + 400});
    RunFrames(2);
    EXPECT_TRUE(run.roadSignsObjList[0]->Get<RoadSigns>()->isHide);
    RunSeconds(3.2F);
    EXPECT_EQ(run.roadSignsObjList.Count(), 1) << "the sign at 500 is put up meanwhile";
    EXPECT_EQ(std::ranges::count(run.poolList, std::string(EndLessModeMgr::kSignName), &EndlessPrefab::name), 2);
}

TEST_F(EndlessTest, ContentThatWouldHangARunIsRejected) {
    const std::map<std::string, std::string> faults = {
        {R"("roadLimit": 1)", "roadLimit"},
        {R"("randomEnemy": "")", "random lists"},
        {R"("enemyLevelList": [7])", "enemy level"},
        {R"("showEnemyList": ["w1", "nobody"])", "\"nobody\""},
        {R"("randomStationData": { "waveNumMin": 3, "waveNumMax": 5 })", "waveNumMin + 1"},
        {R"("prefabList": ["a", "b", "c", "d", "e", "r", "w1", "w2", "x", "y", "station"])", "\"RoadSigns\""},
        {R"("showEnemyList": ["w1", "a"])", "hidden"},
    };
    for (const auto& [extra, error] : faults) {
        EXPECT_THAT(SpawnError(Manager(R"("door": null, )" + extra)), HasSubstr(error)) << extra;
    }
    EXPECT_EQ(SpawnError(Manager(R"("door": null)")), "");
}

}  // namespace
