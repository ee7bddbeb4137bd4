#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "state/Data.h"

/// Fires a fan of shots, one after another, each time it is shown.
class BossGroundAttack : public Component {
public:
    /// One shot of the fan.
    struct AttackArea {
        Ref<Object> BulletObj;
        float minAttackAngle = 0;  // degrees of pitch from the point's own
        float maxAttackAngle = 0;
        float nextAttackTm = 0;  // seconds until the next shot
    };

    List<AttackArea> GroundAttacks;
    Ref<Object> AttackPoint;
    float AttackPreTm = 0;  // seconds until the first shot

private:
    void OnEnable() override {
        attackInterValTm = AttackPreTm;
        curAttackI = 0;
    }

    void Update() override {
        if (attackInterValTm > 0) {
            attackInterValTm -= Tool::deltaTime;
        } else if (curAttackI < GroundAttacks.Count()) {
            Fire(GroundAttacks[curAttackI++]);
        }
    }

    void Fire(const AttackArea& area) {
        const Vec3 tilt(Random::Float(area.minAttackAngle, area.maxAttackAngle), 0, 0);
        const Quat rotation = Euler(AttackPoint->EulerAngles() + tilt);
        Data::self->objectPool->SetSpawn(area.BulletObj, AttackPoint->Position(), rotation);
        attackInterValTm = area.nextAttackTm;
    }

    float attackInterValTm = 0;
    int curAttackI = 0;
};

RECORD(BossGroundAttack::AttackArea, FIELDS(BulletObj, minAttackAngle, maxAttackAngle, nextAttackTm));
REGISTER(BossGroundAttack, Component, FIELDS(GroundAttacks, AttackPoint, AttackPreTm));
