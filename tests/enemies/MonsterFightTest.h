#pragma once

#include "enemies/base/Enemy.h"
#include "player/tank/Player.h"
#include "tests/game_support/GameTest.h"

/// A level with the starter tank standing in it, and no partner to interfere.
class MonsterFightTest : public GameTest {
protected:
    using State = Enemy::StateEnum;

    MonsterFightTest();

    static float TankZ() { return Player::self->Owner().Position().z; }

    /// Takes a monster from the pool, that far ahead of the tank, without setting it up.
    Ref<Enemy> Place(const std::string& kind, float ahead);

    /// The same, awake.
    Ref<Enemy> Send(const std::string& kind, float ahead = 30, int attackStyle = 0);

    static void Hit(Enemy& enemy, int attack, HurtType type = HurtType::Red, float seconds = 0);

    /// Runs frames until the condition holds, and tells whether it did in time.
    bool Within(float seconds, const std::function<bool()>& condition);
    bool Reaches(Ref<Enemy> enemy, State state, float seconds);
    bool Vanishes(Ref<Enemy> enemy, float seconds);
};
