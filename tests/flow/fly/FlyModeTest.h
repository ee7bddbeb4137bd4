#pragma once

#include <fmt/format.h>

#include "flow/fly/FlyEnemyWave.h"
#include "flow/fly/FlyShootModel.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"
#include "tests/game_support/LevelTest.h"
#include "world/mechanisms/StartFly.h"

/// A chapter whose road leads to the sky, with the given sub-waves there.
class FlyModeTest : public LevelTest {
protected:
    static constexpr int kChapter = 7;

    FlyModeTest() {
        LeaveOutReliveOffer();
        WriteContent("templates/TestFly/flier.json",
                     R"({ "active": false, "tag": "FlyEnemy", "layer": "Enemy", "ObjectBase": {},
                          "CapsuleCollider": { "radius": 1, "height": 2 } })");
        WriteContent("templates/TestFly/pickup.json",
                     R"({ "base": "TestFly/flier", "ObjectBase": { "objEnum": "OBJ_Goods" } })");
    }

    /// By default a sub-wave that never comes keeps the stretch going.
    void Start(const std::string& waves = R"([{ "wait": 999, "spawns": [] }])", bool isDistance = false) {
        StartLevel(kChapter, fmt::format(R"([{{ "base": "fly/sky", "at": [0, 400, 0],
                                                "with": {{ "waves": {}, "distance": {} }} }}])",
                                         waves, isDistance));
    }

    static FlyShootModel& Mode() { return *FlyShootModel::self; }
    static FollowC& Plane() { return *FollowC::self; }
    static FlyEnemyWave& Waves() { return *Mode().flyEnemyWave->Get<FlyEnemyWave>(); }

    /// Through the clouds, the loop and the banner, to the moment when the player steers.
    void TakeOff() {
        Object::Create("Gate")->Add<StartFly>()->SetFly();
        RunUntil([] { return FlyShootModel::self->curFlyModelState == FlyModelState::Fly_Run; });
        RunFrames(2);
    }

    /// The waves at once, without the climb.
    static void Run() {
        Data::self->beFlyModel = true;
        Mode().SetFlyModel(FlyModelState::Fly_Run);
    }
};
