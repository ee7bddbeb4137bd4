#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "framework/pool/Pool.h"
#include "state/Data.h"

/// A step of an attack that lets one of its shots go, and hides itself.
class SpawnRandomBullet : public Component {
public:
    List<Ref<Object>> bullets;
    Ref<Object> firePoint;

private:
    void OnEnable() override {
        Data::self->objectPool->SetSpawn(Random::Pick(bullets), firePoint->Position());
        Owner().Hide();
    }
};

REGISTER(SpawnRandomBullet, Component, FIELDS(bullets, firePoint));
