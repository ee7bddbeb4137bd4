#include "enemies/base/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "player/tank/Player.h"
#include "player/weapons/Combat.h"
#include "state/GameDataSave.h"

/// Traps each enemy that it touches in a bubble, and hurts those that cannot be trapped.
class BubbleBullet : public Component {
public:
    int damageBase = 1;
    int damageAddWithLevel = 1;

private:
    void OnTriggerEnter(Collider& other) override;
};

REGISTER(BubbleBullet, Component, FIELDS(damageBase, damageAddWithLevel));

void BubbleBullet::OnTriggerEnter(Collider& other) {
    const Ref<Enemy> enemy = Combat::EnemyOf(other).As<Enemy>();
    if (enemy && !enemy->CreateBubble()) {
        const int level = GameDataSave::GetLevel(RoleType::T_Tank, Player::self->id);
        Combat::Hit(*enemy, {damageBase + damageAddWithLevel * level}, HurtType::HardHurt);
    }
}
