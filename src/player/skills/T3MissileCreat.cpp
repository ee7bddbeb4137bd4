#include "engine/reflect/Register.h"
#include "player/Biont.h"
#include "player/skills/T3Missile.h"
#include "player/weapons/Combat.h"

/// Launches a salvo of four missiles when it is shown, and then shares out the enemies in view among them.
class T3MissileCreat : public Component {
public:
    /// One missile of the salvo.
    struct Spawn {
        Ref<Object> Objs;
        float delayTime = 0;
        Vec3 addPointLocalV3;  // from the launcher, in the world's axes
        float curDelayTime = 0;
    };

    Vec3 CreatRotate;     // must turn the missiles upward
    float skyWaitTm = 0;  // from the last launch to the sharing out
    List<Spawn> spawns;

private:
    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void Update() override;

    void Launch(const Spawn& spawn);
    void ShareOutTargets() const;

    List<Ref<Object>> CreatBullet;
    bool isAlreadSetTarget = false;
};

RECORD(T3MissileCreat::Spawn, FIELDS(Objs, delayTime, addPointLocalV3));
REGISTER(T3MissileCreat, Component, FIELDS(CreatRotate, skyWaitTm, spawns));

namespace {

constexpr int kSalvo = 4;

/// Two enemies get two missiles each; otherwise the last enemy gets all that are left over.
int EnemyFor(int missile, int enemyCount) {
    return enemyCount == 2 ? missile / 2 : std::min(missile, enemyCount - 1);
}

}  // namespace

void T3MissileCreat::OnLoaded(const Json& source) {
    const auto isMissile = [](const Spawn& spawn) { return spawn.Objs && spawn.Objs->Has<T3Missile>(); };
    if (spawns.Count() != kSalvo || !std::ranges::all_of(spawns, isMissile)) {
        source.Fail("a salvo needs exactly four spawns, each of a T3Missile");
    }
}

void T3MissileCreat::OnEnable() {
    CreatBullet.clear();
    isAlreadSetTarget = false;
    for (Spawn& spawn : spawns) {
        spawn.curDelayTime = spawn.delayTime;
        if (spawn.delayTime <= 0) {
            Launch(spawn);
        }
    }
}

void T3MissileCreat::Update() {
    for (Spawn& spawn : spawns) {
        if (Combat::CountDown(spawn.curDelayTime)) {
            Launch(spawn);
        }
    }
    if (CreatBullet.Count() == spawns.Count() && !isAlreadSetTarget) {
        isAlreadSetTarget = true;
        After(skyWaitTm, [this] { ShareOutTargets(); });
    }
}

void T3MissileCreat::Launch(const Spawn& spawn) {
    const Quat rotation = Owner().Rotation() * Euler(CreatRotate);
    CreatBullet.Add(Combat::Spawn(spawn.Objs, Owner().Position() + spawn.addPointLocalV3, rotation));
}

void T3MissileCreat::ShareOutTargets() const {
    List<Ref<Biont>> enemies = Combat::AllEnemies();
    enemies.RemoveIf([](const Ref<Biont>& enemy) { return !Combat::IsInViewZ(enemy->Owner()); });
    for (int i = 0; i < CreatBullet.Count(); ++i) {
        const Object& missile = *CreatBullet[i];
        const Vec3 target =
            enemies.empty() ? missile.Position() + kForward : enemies[EnemyFor(i, enemies.Count())]->Owner().Position();
        missile.Get<T3Missile>()->SetTarget(target);
    }
}
