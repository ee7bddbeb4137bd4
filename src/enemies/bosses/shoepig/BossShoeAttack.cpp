#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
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

private:
    void OnLoaded(const Json& source) override {
        if (!gas || bullets.empty() || !firePoint1 || !firePoint2) {
            source.Fail("needs gas, bullets and both fire points");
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
};

REGISTER(BossShoeAttack, Component, FIELDS(bullets, gas, firePoint1, firePoint2), CALLS(StartAttack));
