/*
 * Builds the scene pieces the weapon tests share: recording dummies, an idle plane, pooled shots,
 * and guns or skills for the tank. Shots are taken from the level's pool, and the last two helpers
 * look into that same pool to see what was created and what is still shown.
 */
#include "tests/player/weapons/WeaponTest.h"

#include "engine/reflect/Register.h"
#include "engine/scene/Templates.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"

REGISTER(TargetDummy, Biont);

// The body centre is set by hand to the same point as the object, and the dummy joins the ground
// list, where weapons look for enemies.
Ref<TargetDummy> WeaponTest::AddDummy(Vec3 middle, float radius) {
    const Ref<Object> object = Spawn(fmt::format(
        R"({{ "layer": "Enemy", "TargetDummy": {{}}, "CapsuleCollider": {{ "radius": {}, "height": 7 }} }})", radius));
    object->SetPosition(middle);
    const Ref<TargetDummy> dummy = object->Get<TargetDummy>();
    dummy->bodyCenterV3 = middle;
    Data::self->curGroundEnemyBionts.Add(dummy);
    return dummy;
}

FollowC& WeaponTest::AddIdlePlane() {
    Spawn(R"({
        "CapsuleCollider": {},
        "FollowC": { "normalAttack": "Gun", "followCskill": "Launcher", "shootpoint": ["Gun"], "standHightVal": 15,
                     "CanAttackDis": 40, "skillEffect": "@skills/planes/tangerine_toss" },
        "children": [{ "name": "Gun", "base": "weapons/kit/plane_gun" },
                     { "name": "Launcher", "base": "weapons/kit/plane_launcher" }]
    })");
    return *FollowC::self;
}

Ref<Object> WeaponTest::Shoot(const std::string& name, Vec3 position, Vec3 angles) {
    return Data::self->objectPool->SetSpawn(Templates::Get(name), position, Euler(angles));
}

// The counter gives each variant a template name of its own, such as variant1, so one call never
// overwrites the content of another. The changes must hold at least one member, as the comma
// before them is always written.
Ref<Object> WeaponTest::ShootVariant(const std::string& base, const std::string& changes, Vec3 position, Vec3 angles) {
    const std::string name = fmt::format("variant{}", ++variantCount);
    WriteContent("templates/" + name + ".json", fmt::format(R"({{ "base": "{}", {} }})", base, changes));
    return Shoot(name, position, angles);
}

void WeaponTest::Arm(const std::string& gun, const std::string& changes) {
    Ref<Object>& mounted = Player::self->NormalAttackTF;
    const std::string json = fmt::format(R"({{ "base": "{}" {} {} }})", gun, changes.empty() ? "" : ",", changes);
    // The new gun hangs under the parent of the old one, so a gun must already be mounted.
    mounted = Spawn(json, mounted->Parent());
}

void WeaponTest::Teach(const std::string& skill) {
    Player::self->MySkill[0].SkillTF = Templates::Get(skill).Copy(Player::self->Owner());
}

void WeaponTest::HoldFire(float seconds) {
    Player::self->SetControlAttack(true);
    RunSeconds(seconds);
    Player::self->SetControlAttack(false);
}

// The pool keeps copies under a container named after the last part of the template path. A
// template never used has no container and gives an empty list.
List<Ref<Object>> WeaponTest::CopiesOf(const std::string& lastWord) {
    const Ref<Object> container = Data::self->objectPool->Owner().Find(lastWord);
    return container ? container->Children() : List<Ref<Object>>();
}

std::vector<std::string> WeaponTest::StillFlying() {
    std::vector<std::string> paths;
    for (const Ref<PoolSign>& copy : Data::self->objectPool->Owner().GetAllInChildren<PoolSign>()) {
        paths.push_back(copy->Owner().Path());
    }
    return paths;
}
