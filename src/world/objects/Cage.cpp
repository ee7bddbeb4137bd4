/*
 * Runs a cage from its rise to its breaking, and the animal it sets free. The animator's state
 * leads the cage: the end of "Up" makes it breakable, the blow that empties its blood plays
 * "Dead", and the end of that counts it towards the chapter's win. Squirrel then goes its own way
 * in its own Update, through the fall, "Rescued" and "Escape", and calls back into the cage for
 * effects and sounds. OnEnable sets everything back, since a pooled cage is used again.
 */
#include "world/objects/Cage.h"

#include "enemies/zones/EnemyCreat.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "state/collection/MyDataSup.h"
#include "world/mechanisms/StartFly.h"

REGISTER(Cage, Biont,
         FIELDS(baseBlood, bloodAdd, myShowHpBar, shootTargetPoint, bodyWidth, delayAnimator, hides, delayHide,
                struggleEffect, struggleAC, bomAC, saveEffect, saveAC),
         STATE(animator, squirrel, capsuleColliderCenterV3, isCount), CALLS(DeadToDo, SetSaved, SetPlayBom));
REGISTER(Squirrel, Component, FIELDS(downSpeed, escapeSpeed, escapeTm, partnerID),
         STATE(cage, isDown, isPlaySavedAC, endEscapeTm), CALLS(SetDown));

namespace {

/// A hit of more than this lands on a cage that is out of view.
constexpr int kWeakestHitBeyondView = Biont::kAttackBeyondView - 1;

/// How far below the tank's height a falling animal lands.
constexpr float kLandingDepth = 0.5f;

/// The share of "Rescued" at which the animal is seen to be saved.
constexpr float kSavedMoment = 0.4f;

void Switch(const Ref<Object>& optional, bool isOn) {
    if (optional) {
        optional->SetActive(isOn);
    }
}

void PlayEffect(const AudioClip& clip) {
    if (clip) {
        SoundEffectMgr::self->SetPlayEffectAC(clip);
    }
}

}  // namespace

void Cage::OnLoaded(const Json& source) {
    // OnCreate uses both without testing them, so content that lacks one is refused here.
    if (!Owner().Has<CapsuleCollider>() || !Owner().GetInChildren<Squirrel>(Hidden::Include)) {
        source.Fail("a cage needs a capsule collider and a Squirrel inside");
    }
}

void Cage::OnCreate() {
    const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>();
    // Scaled by x alone, which fits a cage scaled evenly: a center of (0, 1, 0) at scale 2 becomes
    // (0, 2, 0).
    capsuleColliderCenterV3 = capsule->center * Owner().LocalScale().x;
    myTFWidth = bodyWidth;
    BeInvincible = true;
    animator = Owner().GetInChildren<Animator>(Hidden::Include);
    myAnimator = animator;
    squirrel = Owner().GetInChildren<Squirrel>(Hidden::Include);
    // Noted while the animal is still in its place; SetDown later moves it to another parent, and
    // RestoreAnimal needs these to bring it home.
    animalParent = squirrel->Owner().Parent();
    animalPlace = squirrel->Owner().LocalPosition();
    animalTurn = squirrel->Owner().LocalRotation();
    Switch(struggleEffect, false);
    Switch(saveEffect, false);
}

void Cage::OnEnable() {
    Data& data = *Data::self;
    // With baseBlood 100, bloodAdd 20 and chapter level 3, the cage starts at 160.
    maxHp = baseBlood + bloodAdd * data.GetChapterLv();
    curHp = maxHp;
    isDead = false;
    isCount = false;
    // A cage from the pool comes back as it was first shown: animal, bars and all, and unbreakable until it has risen.
    BeInvincible = true;
    RestoreAnimal();
    for (const Ref<Object>& hidden : hides) {
        // The list may name the cage itself, which is already being shown at this point.
        if (hidden && hidden != &Owner()) {
            hidden->Show();
        }
    }
    Switch(struggleEffect, false);
    Switch(saveEffect, false);
    bodyCenterV3 = Owner().Position() + capsuleColliderCenterV3;
    if (!data.isDirectStart) {
        myShowHpBar.OnInit(*this);
    }
    // DeadToDo takes this one off again and removes the cage from the list.
    data.curAttakEnemyNum += 1;
    if (!data.curCages.Contains(this)) {
        data.curCages.Add(this);
    }
    After(delayAnimator, [this] { animator->Play("Up"); });
}

void Cage::RestoreAnimal() {
    if (!squirrel) {
        return;
    }
    Object& animal = squirrel->Owner();
    animal.Hide();  // which also starts its animator afresh
    // The parent comes first, because the noted position and turn are local to it.
    animal.SetParent(animalParent, Keep::Local);
    animal.SetLocalPosition(animalPlace);
    animal.SetLocalRotation(animalTurn);
    squirrel->cage = this;
    squirrel->Reset();
    animal.Show();
}

void Cage::Update() {
    // Once the break is counted the bar is left alone, as DeadToDo disposes of it after the delay.
    if (isCount) {
        return;
    }
    bodyCenterV3 = Owner().Position() + capsuleColliderCenterV3;
    if (!Data::self->isDirectStart) {
        myShowHpBar.UpdateBloodBar();
    }
    // Both watchers judge by this one reading, so a Play call in the first doesn't change what the
    // second sees.
    curAnimatorStateInfo = animator->CurrentState();
    WatchRise();
    WatchBreak();
}

void Cage::WatchRise() {
    if (!curAnimatorStateInfo.HasEnded("Up")) {
        return;
    }
    Switch(struggleEffect, true);
    if (struggleAC) {
        SoundEffectMgr::self->SetPlaySpeakAC(struggleAC);
    }
    // Until this line SetReceiveAttack turns down each hit, however strong.
    BeInvincible = false;
    animator->Play("Normal");
}

void Cage::WatchBreak() {
    // While the tank is in a skill the break isn't counted, so the win it may bring waits for the
    // skill to end; the test repeats in each Update.
    if (!curAnimatorStateInfo.HasEnded("Dead") || IsTankInSkill()) {
        return;
    }
    // Set at once, or the next Update would count the same break again during the delay.
    isCount = true;
    After(delayHide, [this] {
        for (const Ref<Object>& hidden : hides) {
            if (hidden) {
                hidden->Hide();
            }
        }
        DeadToDo();
    });
    // This runs before the delayed part above, so the level can be won while the cage is still in
    // curCages.
    CountBroken();
}

bool Cage::IsTankInSkill() {
    using enum Player::StateEnum;
    if (!Player::self) {
        return false;
    }
    const Player::StateEnum state = Player::self->curStateType;
    return state == Skill || state == SkillPre || state == SkillEnd;
}

void Cage::CountBroken() {
    ChapterMgr& chapters = *ChapterMgr::self;
    chapters.CurSmashCageNum += 1;
    // Equality makes the win come once: with smashCageNum at 3, the third cage wins and a fourth
    // changes nothing.
    if (chapters.CurSmashCageNum != chapters.SelectedChapter().smashCageNum) {
        return;
    }
    WinPoint::WinLevel();
}

void Cage::SetReceiveAttack(int attack, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/, float /*debuffTm*/,
                            bool /*isSetDeadLine*/) {
    // Being out of view protects only from weaker hits; one of kAttackBeyondView or more still
    // lands.
    if (isDead || BeInvincible || (attack <= kWeakestHitBeyondView && !GetBeInCamera())) {
        return;
    }
    // The blood may fall below zero: 5 left and a hit of 8 give -3, and the bar is updated before
    // the death is handled.
    curHp -= attack;
    if (!Data::self->isDirectStart) {
        myShowHpBar.ChangeBloodBar();
    }
    if (curHp > 0) {
        return;
    }
    isDead = true;
    Switch(struggleEffect, false);
    animator->Play("Dead");
    if (squirrel) {
        squirrel->SetDown();
    }
}

void Cage::DeadToDo() {
    Data& data = *Data::self;
    isDead = true;
    data.curAttakEnemyNum -= 1;
    data.curCages.Remove(this);
    if (!data.isDirectStart) {
        myShowHpBar.SetDispose();
    }
    if (parentCreate) {
        parentCreate->RemoveBiontCreated(this);
    }
}

void Cage::SetSaved() {
    Switch(saveEffect, true);
    PlayEffect(saveAC);
}

void Cage::SetPlayBom() {
    PlayEffect(bomAC);
}

void Squirrel::OnCreate() {
    animator = Owner().GetInChildren<Animator>(Hidden::Include);
}

void Squirrel::Reset() {
    isDown = false;
    isPlaySavedAC = false;
    endEscapeTm = 0;
}

void Squirrel::SetDown() {
    isDown = true;
    // It stays beside the cage's own object, so that it lives as long as the cage does and can be put back.
    Owner().SetParent(cage ? cage->Owner().Parent() : nullptr, Keep::World);
    // The partner is recorded when the animal breaks loose, without waiting for its landing or
    // escape.
    MyDataSup::SetGetPartner(partnerID);
}

void Squirrel::Update() {
    const AnimatorStateInfo state = animator->CurrentState();
    if (isDown) {
        Owner().Translate(-kUp * downSpeed * Tool::deltaTime);
        // The landing height follows the tank: at a height of 3 the animal lands at 2.5, and with
        // no tank at -0.5.
        const float ground = Player::self ? Player::self->Owner().Position().y - kLandingDepth : -kLandingDepth;
        if (Owner().Position().y <= ground) {
            if (cage) {
                cage->SetPlayBom();
            }
            // With the flag down, the next Update follows the animator's state instead of the
            // fall.
            isDown = false;
            animator->Play("Rescued");
        }
    } else if (state.IsName("Rescued")) {
        // The flag lets SetSaved run once; after that the other branch can watch for the end of
        // the animation.
        if (!isPlaySavedAC && state.normalizedTime >= kSavedMoment) {
            isPlaySavedAC = true;
            if (cage) {
                cage->SetSaved();
            }
        } else if (state.HasEnded()) {
            animator->Play("Escape");
            // The deadline is set as the run begins, so the animal moves for escapeTm seconds and
            // is then hidden, not destroyed, ready for RestoreAnimal.
            endEscapeTm = Tool::time + escapeTm;
        }
    } else if (state.IsName("Escape")) {
        Owner().Translate(-kRight * escapeSpeed * Tool::deltaTime);
        if (Tool::time >= endEscapeTm) {
            Owner().Hide();
        }
    }
}
