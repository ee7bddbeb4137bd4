#pragma once

#include "enemies/fly/ObjectBase.h"
#include "flow/fly/FlyDialog.h"

class NormalSkill;

/// A flier of the fly mode that rams: it hurts whatever of the player's side it touches, and dies of it.
class SpecialEnemy : public ObjectBase {
public:
    FlyDialog::FlyDialogType dialogType = FlyDialog::FlyDialogType::Zxa;
    Ref<Object> DialogPosTF;  // over the body centre when empty
    AudioClip ShoesMoveAudioClip;
    Ref<Object> FlyDialogAni;  // the bubble shown now
    bool BeHasInCamera = false;

    /// How many living fliers started the shared step loop.
    static inline int ShowShoesAudioNum = 0;

    void SetDialogAni();
    void PlayShoesAudio(bool isplay) const;

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;
    int GetDamage() override { return attackDamage; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void UpdateLogic() override;
    void SetDead() override;
    virtual void SubInit() {}
    virtual void SubUpdate() {}

    /// Hurts the actor on that collider, if there is one.
    void Hurt(Collider& other) const;
    void Die();
    static bool IsThePlayers(const Collider& other);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A rammer that also fires its attacks from path points.
class EyeEnemy : public SpecialEnemy {
public:
    List<Ref<NormalSkill>> attacks;

    bool GetIsCanUpdate() override;
};

/// A rammer that survives the ram: it hurts in timed bursts and takes the plane's crash damage in return.
class EliteEnemy : public SpecialEnemy {
public:
    float attackTime = 1;       // seconds of hurting
    float attackDelayTime = 1;  // seconds of rest
    float curAttackTime = 0;
    float curAttackDelayTime = 0;
    bool BeAttack = false;

    void AttackBiont(Collider& collider);

protected:
    void SubInit() override;
    void SubUpdate() override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

/// An elite with attacks.
class EliteEyeEnemy : public EliteEnemy {
public:
    List<Ref<NormalSkill>> attacks;

    bool GetIsCanUpdate() override;
};

/// A rammer with a ball that blows up when it dies, after which it falls.
class DaZuiEnemy : public SpecialEnemy {
public:
    Ref<Object> ball;
    Ref<Object> ballBomEffect;

protected:
    void SubInit() override;
};

/// Whether the attack of that index is what the animator plays now.
bool IsPlayingAttack(const ObjectBase& flier);
