#pragma once

#include "enemies/base/ShowHpBar.h"
#include "engine/audio/AudioClip.h"
#include "player/Biont.h"

class Squirrel;

/// A rescue cage with an animal inside. It stands among the attackers of its fight zone until it is broken, and
/// every broken cage counts toward the goal of a smash-cage chapter.
class Cage : public Biont {
public:
    int baseBlood = 0;
    int bloodAdd = 0;  // for each chapter level
    ShowHpBar myShowHpBar;
    Ref<Object> shootTargetPoint;
    float bodyWidth = 0;
    float delayAnimator = 0;  // seconds from being enabled to the rise
    List<Ref<Object>> hides;  // hidden at the end, the cage's own object too if it is listed
    float delayHide = 0;      // seconds from the end of "Dead" to that hiding
    Ref<Object> struggleEffect;
    AudioClip struggleAC;
    AudioClip bomAC;
    Ref<Object> saveEffect;
    AudioClip saveAC;

    Ref<Animator> animator;
    Ref<Squirrel> squirrel;
    Vec3 capsuleColliderCenterV3;
    bool isCount = false;

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;
    bool IsInTheWay() const override { return false; }

    void DeadToDo();
    void SetSaved();
    void SetPlayBom();

protected:
    Ref<Object> AimPoint() const override { return shootTargetPoint; }

private:
    friend Registration<Cage>;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void RestoreAnimal();
    void WatchRise();
    void WatchBreak();
    void CountBroken();
    static bool IsTankInSkill();

    Ref<Object> animalParent;  // its place in the cage, for every life of the cage
    Vec3 animalPlace;
    Quat animalTurn;
};

/// The animal in a cage. Set free, it drops to the ground, thanks the player and runs off.
class Squirrel : public Component {
public:
    float downSpeed = 10;  // units a second
    float escapeSpeed = 8;
    float escapeTm = 2;  // seconds of running away
    int partnerID = 0;   // the partner that the player gets

    Ref<Cage> cage;
    Ref<Animator> animator;
    bool isDown = false;
    bool isPlaySavedAC = false;
    float endEscapeTm = 0;

    /// Lets the animal out of its broken cage.
    void SetDown();

    /// Makes it the caged animal again, as at the cage's first showing.
    void Reset();

private:
    friend Registration<Squirrel>;

    void OnCreate() override;
    void Update() override;
};
