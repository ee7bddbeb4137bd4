#pragma once

#include "tests/enemies/MonsterFightTest.h"

class FollowC;

/// An enemy that stands still and writes down what hits it.
class TargetDummy : public Biont {
public:
    struct Blow {
        int attack = 0;
        Vec3 force;
        bool isCrit = false;
        HurtType hurtType = HurtType::NON;
        float debuffTm = 0;
    };

    List<Blow> blows;

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm, bool) override {
        blows.Add({attack, force, isCrit, hurtType, debuffTm});
    }
};

/// The starter tank in a level, with the means to arm it and to give it targets and a plane.
class WeaponTest : public MonsterFightTest {
protected:
    /// The tank aims only during a fight.
    WeaponTest() { Data::self->isAttackMode = true; }

    static Vec3 Ahead(float z, float y = 4) { return {0, y, TankZ() + z}; }

    /// A ground enemy whose middle is at that point.
    Ref<TargetDummy> AddDummy(Vec3 middle, float radius = 2.7f);

    /// A plane that does nothing by itself, with a real gun and launcher.
    FollowC& AddIdlePlane();

    /// Takes a copy of a template from the pool.
    static Ref<Object> Shoot(const std::string& name, Vec3 position, Vec3 angles = kZero);

    /// The same for a template that is a real one with some changes.
    Ref<Object> ShootVariant(const std::string& base, const std::string& changes, Vec3 position, Vec3 angles = kZero);

    /// Gives the tank another gun or skill.
    void Arm(const std::string& gun, const std::string& changes = "");
    void Teach(const std::string& skill);

    void HoldFire(float seconds);

    /// The pooled copies of a template, shown or not.
    static List<Ref<Object>> CopiesOf(const std::string& lastWord);

    /// The paths of all pooled objects that are shown.
    static std::vector<std::string> StillFlying();

private:
    int variantCount = 0;
};
