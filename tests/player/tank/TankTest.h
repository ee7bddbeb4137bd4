#pragma once

#include <fmt/format.h>

#include "engine/platform/Input.h"
#include "flow/chapters/ChapterMgr.h"
#include "player/tank/Player.h"
#include "state/GameDataSave.h"
#include "tests/game_support/GameTest.h"

/// An empty level, for a player who has passed the first chapter.
class TankTest : public GameTest {
protected:
    using State = Player::StateEnum;

    static constexpr float kStartZ = 200;
    static constexpr const char* kStarter = R"("base": "tanks/tank0")";

    TankTest() {
        LeaveOutReliveOffer();
        GameDataSave::AddPassChapterI(1, false);
        WriteContent("templates/test_skill.json", R"({"TankSkill": {"SkillContinueTm": 0.5, "CameraHideTm": 0.2}})");
        Spawn(R"({"base": "level/chapter"})");
        RunFrames(1);
    }

    /// The keys of a one-form role that has a special attack.
    static std::string Angry() {
        return R"("base": "tanks/bases/tank", "with": {"skill": "test_skill", "special": "tanks/bases/nothing"})";
    }

    /// Puts a role on the road, in place of the last one.
    void Place(const std::string& keys) {
        if (role) {
            role->Destroy();
            RunFrames(1);
        }
        role = Spawn(fmt::format(R"({{{}, "at": [0, 0, {}]}})", keys, kStartZ));
    }

    /// The same, and lets it drive in.
    Player& Arrive(const std::string& keys = kStarter) {
        Place(keys);
        RunSeconds(2);
        return *Player::self;
    }

    static void Hit(HurtType type, int attack = 10, float seconds = 1) {
        Player::self->SetReceiveAttack(attack, kZero, false, type, seconds, false);
    }

    void Hold(Key key, float seconds) {
        Input::InjectKey(key, true);
        RunSeconds(seconds);
        Input::InjectKey(key, false);
        RunFrames(1);
    }

    void Tap(Key key) { Hold(key, 2 * kFrame); }

    static void StartFight(EnemyCreatType type) {
        Data::self->isAttackMode = true;
        ChapterMgr::self->CurEnemyCreatType = type;
    }

    static float Z() { return Player::self->Owner().Position().z; }

    Ref<Object> role;
};
