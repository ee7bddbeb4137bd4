#include "enemies/bosses/shoepig/PigShoeBullet.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/tank/Player.h"
#include "state/Data.h"

/// Fires the pig king's shots, on the events of his attack clips.
class BossShoeAttack : public Component {
public:
    List<Ref<Object>> bullets;  // lobbed; one is picked for each shot
    Ref<Object> gas;
    Ref<Object> firePoint1;  // for the gas
    Ref<Object> firePoint2;  // for the lobs

    /// 1 lets off gas, 2 lobs a shot; `delay` seconds from now.
    void StartAttack(int type, float delay) {
        Tool::SetCoroutine(
            *this, [this, type] { Fire(type); }, delay);
    }

    /// Fires a shot straight at the tank, on a steered flight rather than a lob; `delay` seconds from now.
    void StartShootGarbage(float delay) {
        Tool::SetCoroutine(
            *this, [this] { FireAtTank(); }, delay);
    }

private:
    void OnLoaded(const Json& source) override {
        if (!gas || bullets.empty() || !firePoint1 || !firePoint2) {
            source.Fail("needs gas, bullets and both fire points");
        }
        for (const Ref<Object>& bullet : bullets) {
            if (!bullet || !bullet->Has<PigShoeBullet>()) {
                source.Fail("each of the bullets needs a PigShoeBullet, to be fired straight");
            }
        }
    }

    void Fire(int type) const {
        Pool& pool = *Data::self->objectPool;
        if (type == 1) {
            pool.SetSpawn(gas, firePoint1->Position());
        } else if (type == 2) {
            pool.SetSpawn(Random::Pick(bullets), firePoint2->Position());
        }
    }

    // Marked as moving before it is shown, the shot skips its lob.
    void FireAtTank() const {
        const Ref<Object> shot = Data::self->objectPool->SetSpawn(Random::Pick(bullets), firePoint2->Position(),
                                                                  kNoRotation, nullptr, false);
        const Ref<PigShoeBullet> bullet = shot->Get<PigShoeBullet>();
        bullet->isMove = true;
        shot->Show();
        bullet->SetTarget(Player::self->Owner());
        bullet->ShootGarbage();
    }
};

REGISTER(BossShoeAttack, Component, FIELDS(bullets, gas, firePoint1, firePoint2),
         CALLS(StartAttack, StartShootGarbage));
