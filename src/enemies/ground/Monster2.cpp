/*
 * Blows the mouse up in two ways, both ending in BomSelf. Near the tank, idling turns into the
 * Explode state, whose behaviour explodes it when the clip ends. Killed, it lies down, and
 * DeadExplodeMouse feeds SetCount falling numbers until one below 0 sets it off. Both behaviours
 * raise the glow of the material that SubAwake prepares.
 */
#include "enemies/ground/Monster2.h"

#include "enemies/base/PigNormalStates.h"
#include "enemies/ground/OptionalPart.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/tank/Player.h"
#include "state/Data.h"

REGISTER(Monster2, Enemy,
         FIELDS(counts, bomeffect, bomdistance, daojishiAC, bomAC, dyingaudio, deadPreEffect, render, showTexture),
         CALLS(SetRenderColor, SetCount, BomSelf));

namespace {

using EnemyState = Enemy::StateEnum;

constexpr std::string_view kGlow = "_Disappear";
constexpr float kFullGlow = 11;
constexpr float kDigitYaw = 90;

}  // namespace

void Monster2::SubAwake() {
    isMonster2 = true;
    if (render) {
        // Index 1 needs a renderer with at least two materials. The shader is set before the
        // texture and before any glow, since both are meant for its properties.
        sharedMaterials = render->OwnMaterials()[1];
        sharedMaterials.SetShader(Shader::Find("Unlit/DisappearShader"));
        sharedMaterials.SetMainTexture(showTexture);
    }
}

void Monster2::SubOnEnable() {
    // Takes off the glow that an earlier life ended with.
    SetRenderColor(0);
}

void Monster2::SetRenderColor(float count) {
    if (render) {
        sharedMaterials.SetFloat(kGlow, count);
    }
}

void Monster2::SetCountAngle() {
    // The angle is local, so it makes up for the body's turn. If the body turns by 180 degrees
    // between the sides, -90 and 180 + 90 = 270 are the same direction, and the digits can be read
    // either way.
    const float yaw = IsFaceRight() ? -kDigitYaw : kDigitYaw;
    for (const Ref<Object>& digit : counts) {
        digit->SetLocalEulerAngles({0, yaw, 0});
    }
}

void Monster2::SetCount(int index) {
    // With no digits nothing happens at all, not even for an index below 0.
    if (counts.empty()) {
        return;
    }
    for (const Ref<Object>& digit : counts) {
        digit->Hide();
    }
    // The countdown loop is stopped before the explosion, or it would sound on after the mouse is
    // hidden.
    if (index < 0) {
        SoundEffectMgr::self->SetPlayloopAC(false);
        BomSelf();
        return;
    }
    // The index must lie inside the list. The countdown starts at 2, so it needs at least three
    // digits.
    counts[index]->Show();
    if (!SoundEffectMgr::self->loopaudio->IsPlaying()) {
        SoundEffectMgr::self->SetPlayloopAC(daojishiAC);
    }
}

void Monster2::BomSelf() {
    isDead = true;
    // Takes back what the Explode state set on entering.
    BeInvincible = false;
    Data::self->objectPool->SetSpawn(bomeffect, Owner().Position());
    SoundEffectMgr::self->SetPlayEffectAC(bomAC);
    Owner().Hide();
    const Ref<Player> player = Player::self;
    // Measured along z alone, with the limit included: with bomdistance 3, a mouse at z 10 hits a
    // tank at 13 but not at 13.5, whatever their heights.
    if (player && !player->isDead && std::abs(player->Owner().Position().z - Owner().Position().z) <= bomdistance) {
        player->SetReceiveAttack(GetDamage(), kZero, false, attackType, attackDizzyTime, false);
    }
}

void Monster2::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Data::self->playerLayer || isDead) {
        return;
    }
    // A touch on the player's layer without an actor on that object neither hurts nor kills the
    // mouse.
    if (const Ref<Biont> victim = other.Get<Biont>()) {
        victim->SetReceiveAttack(GetDamage(), kZero, false, attackType, attackDizzyTime, false);
        GoToDead();
    }
}

Routine Monster2::StartDead() {
    for (const DeadClass& effect : _Dead) {
        SpawnDeathEffect(effect, true);
        // Each effect's own pause delays the next effect, and the last pause delays the hiding
        // below.
        co_await Seconds(effect.EffectCD);
    }
    // Else its corpse lies until the countdown blows it up.
    if (curStateType == StateEnum::BubbleControl) {
        Owner().Hide();
    }
}

// Behaviours

/// Sets off to explode as soon as the tank is near, whatever its attacks would wait for.
class IdleExplodeMouse : public IdlePigNormal {
    void SetAttack() override { target->SetState(EnemyState::Explode); }
};

/// The glow of a state of the mouse, which builds over its first second.
class GlowingMouse {
protected:
    void StartGlow() { startTime = Time::Now(); }

    // Rises evenly and then holds: 5.5 after half a second, 11 from one second on.
    void Glow(Monster2& mouse) const { mouse.SetRenderColor(kFullGlow * std::min(Time::Now() - startTime, 1.0f)); }

    float startTime = 0;
};

/// Glows, and blows itself up.
class ExplodeExplodeMouse : public ActorBehaviour<Monster2>, GlowingMouse {
    void Enter() override {
        // From here on damage cannot cut the explosion short; BomSelf ends this.
        target->BeInvincible = true;
        SoundEffectMgr::self->SetPlayEffectAC(target->dyingaudio);
        ShowIfSet(target->deadPreEffect);
        StartGlow();
    }

    void Act(const AnimatorStateInfo& state) override {
        Glow(*target);
        // The mouse's own state is tested besides the clip's end, so one that was put into another
        // state while this clip still runs does not explode.
        if (target->curStateType == EnemyState::Explode && state.HasEnded()) {
            target->BomSelf();
        }
    }
};

/// Lies dead, counts down over its body, and then blows up.
class DeadExplodeMouse : public ActorBehaviour<Monster2>, GlowingMouse {
public:
    float countCD = 0.3f;

private:
    void Enter() override {
        isAlreadyDead = false;
        index = 2;
        target->SetCountAngle();
        StartGlow();
    }

    void Act(const AnimatorStateInfo& state) override {
        Glow(*target);
        if (target->curStateType != EnemyState::Dead) {
            return;
        }
        // Passes once for each death, and the countdown below starts in the same frame.
        if (!isAlreadyDead && state.HasEnded()) {
            isAlreadyDead = true;
            ShowIfSet(target->deadPreEffect);
            target->ShowDead();
        }
        // With countCD 0.3, digit 2 shows at once, 1 after 0.3 s and 0 after 0.6 s; at 0.9 s the
        // index is -1 and SetCount explodes the mouse.
        if (isAlreadyDead && countTm <= Tool::time) {
            countTm = Tool::time + countCD;
            target->SetCount(index);
            index -= 1;
        }
    }

    bool isAlreadyDead = false;
    float countTm = 0;  // not reset on entering, so the first digit shows at once
    int index = 0;
};

REGISTER(IdleExplodeMouse, IdlePigNormal);
REGISTER(ExplodeExplodeMouse, StateBehaviour);
REGISTER(DeadExplodeMouse, StateBehaviour, FIELDS(countCD));
