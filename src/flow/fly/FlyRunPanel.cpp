/*
 * Shows the start and boss banners on request and takes each down when its animation has ended.
 * The setters only put a banner up; Update polls both animators and hides them, so a banner
 * without an animator stays until OnEnable or a replay.
 */
#include "flow/fly/FlyRunPanel.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/OptionalPart.h"
#include "state/Data.h"

REGISTER(FlyRunPanel, Component,
         FIELDS(flyStart, flyStartAni, flyBossComeWarn, flyBossComeWarnAni, bossRaws, bossTexs));

namespace {

/// A one-shot banner goes once its animation has played through.
void HideWhenPlayed(const Ref<Object>& banner, const Ref<Animator>& animation) {
    if (banner && banner->IsActive() && animation && animation->CurrentState().HasEnded()) {
        banner->Hide();
    }
}

/// Shows a banner from the start of its animation, also when it is still up.
void Replay(const Ref<Object>& banner) {
    if (banner) {
        // Hiding first makes Show a real change even for a banner that is still up.
        banner->Hide();
        banner->Show();
    }
}

}  // namespace

void FlyRunPanel::OnEnable() {
    SetActiveIfAny(flyStart, false);
    SetActiveIfAny(flyBossComeWarn, false);
}

void FlyRunPanel::SetShowFlyStart() {
    Replay(flyStart);
}

void FlyRunPanel::SetShowBossComeWarn() {
    const bool isRubbishKing = ChapterMgr::self->SelectedChapter().bossEnum == ChapterBossEnum::Boss_垃圾大王;
    const size_t pick = isRubbishKing ? 0 : 1;
    // With too few textures the images keep what they show, and the warning still plays.
    if (pick < bossTexs.size()) {
        SetTexture(bossTexs[pick]);
    }
    Replay(flyBossComeWarn);
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_SkyBossWarn);
}

void FlyRunPanel::SetTexture(const Sprite& tex) {
    // Each entry of bossRaws must be set, as it is used without a check.
    for (const Ref<Image>& raw : bossRaws) {
        raw->sprite = tex;
    }
}

void FlyRunPanel::Update() {
    HideWhenPlayed(flyStart, flyStartAni);
    HideWhenPlayed(flyBossComeWarn, flyBossComeWarnAni);
}
