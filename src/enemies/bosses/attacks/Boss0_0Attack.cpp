/*
 * Deals one burst of area damage whenever its object is enabled: it shows the blow's lights, hurts
 * what it finds around itself, spawns effects on the victims, then shakes the screen and plays the
 * sound. It all runs inside OnEnable with nothing kept between blows, so hiding the object and
 * showing it again repeats the attack.
 */
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/Biont.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

/// A blow. Each time it is shown, it hits whatever of the player's is within reach of its object.
class Boss0_0Attack : public Component {
public:
    float AttackDistance = 0;
    List<Ref<Object>> KnifeLightTFs;          // shown with the blow
    List<Ref<Object>> attackEnemyEffectObjs;  // spawned on each victim
    AudioClip attackSpeakACs;
    int Damage = 0;
    // Scales with the chapter level: Damage 10, DamageAddWithLevel 2 and level 3 give 10 + 2 * 3 =
    // 16.
    int DamageAddWithLevel = 0;
    HurtType hurtType = HurtType::NON;
    float DebuffTm = 0;
    bool IsShackScreen = false;

private:
    void OnEnable() override {
        for (const Ref<Object>& light : KnifeLightTFs) {
            light->Show();
        }
        for (const Ref<Collider>& collider :
             Physics::OverlapSphere(Owner().Position(), AttackDistance, Data::self->playerLayerMask)) {
            // The layer mask alone does not make a victim; colliders without a Biont on their own
            // object are passed over.
            if (const Ref<Biont> victim = collider->Get<Biont>()) {
                Hit(*victim);
            }
        }
        if (IsShackScreen) {
            CameraMgr::self->shakeScreen(CameraMgr::ShakeType::shakeType1);
        }
        SoundEffectMgr::self->SetPlayEffectAC(attackSpeakACs);
    }

    void Hit(Biont& victim) const {
        const int damage = Damage + DamageAddWithLevel * Data::self->GetChapterLv();
        victim.SetReceiveAttack(damage, kZero, false, hurtType, DebuffTm, false);
        for (const Ref<Object>& effect : attackEnemyEffectObjs) {
            Data::self->objectPool->SetSpawn(effect, victim.Owner().Position());
        }
    }
};

REGISTER(Boss0_0Attack, Component,
         FIELDS(AttackDistance, KnifeLightTFs, attackEnemyEffectObjs, attackSpeakACs, Damage, DamageAddWithLevel,
                hurtType, DebuffTm, IsShackScreen));
