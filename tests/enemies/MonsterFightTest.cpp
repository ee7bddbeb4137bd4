/*
 * Sets up a level of length 450 with the tank at z 150 for monster tests, and gives them helpers
 * that send monsters, strike them and run frames until something happens or time runs out.
 */
#include "tests/enemies/MonsterFightTest.h"

#include "engine/scene/Templates.h"
#include "framework/pool/Pool.h"

MonsterFightTest::MonsterFightTest() {
    // Past the first chapter, where a new player cannot be hurt for long.
    Data::self->selectChapterI = 3;
    Data::self->beGameRunning = true;
    Spawn(R"({"base": "level/chapter", "with": {"length": 450}})");
    Templates::Get("tanks/tank0").Copy({0, 0, 150}, kNoRotation)->Show();
    RunSeconds(5);
}

// The distance counts from where the tank is now, not from its start at 150.
Ref<Enemy> MonsterFightTest::Place(const std::string& kind, float ahead) {
    const Vec3 place{0, 0, TankZ() + ahead};
    return Data::self->objectPool->SetSpawn(Templates::Get("monsters/" + kind), place)->Get<Enemy>();
}

Ref<Enemy> MonsterFightTest::Send(const std::string& kind, float ahead, int attackStyle) {
    const Ref<Enemy> enemy = Place(kind, ahead);
    enemy->SpawnInit(false, IdleType::Idle0, 0, false, nullptr, attackStyle);
    return enemy;
}

void MonsterFightTest::Hit(Enemy& enemy, int attack, HurtType type, float seconds) {
    enemy.SetReceiveAttack(attack, kZero, false, type, seconds, false);
}

// Checks before each frame and once more after the last, so a condition that already holds costs
// no frame, and one met in the final frame still counts.
bool MonsterFightTest::Within(float seconds, const std::function<bool()>& condition) {
    for (float time = 0; time < seconds && !condition(); time += kFrame) {
        RunFrames(1);
    }
    return condition();
}

bool MonsterFightTest::Reaches(Ref<Enemy> enemy, State state, float seconds) {
    return Within(seconds, [&] { return enemy->curStateType == state; });
}

bool MonsterFightTest::Vanishes(Ref<Enemy> enemy, float seconds) {
    return Within(seconds, [&] { return !enemy->Owner().IsShown(); });
}
