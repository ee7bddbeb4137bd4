/*
 * Reveals the earned stars one after another, each with its sound, a sparkle and a jolt of the
 * background. showStars hides the whole row, then starts one routine per star, and each of those
 * starts two more for its effects.
 */
#include "hud/results/SettleStars.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"
#include "state/Data.h"

REGISTER(SettleStars, Component,
         FIELDS(starsTF, particle_stars, backBGAni, starsDelayNextTM, starsParticleAppearDelayTM, backBGAniDelayTM));

namespace {

constexpr int kStarCount = 3;
constexpr float kFirstStarDelay = 0.1f;

}  // namespace

void SettleStars::OnLoaded(const Json& source) {
    if (starsTF.Count() != kStarCount || particle_stars.Count() != kStarCount) {
        source.Fail("the row needs three stars and three sparkles");
    }
}

void SettleStars::showStars(int nums) {
    hideTransform();
    // A count above three is capped, and zero or less leaves the row empty.
    for (int star = 0; star < std::min(nums, kStarCount); ++star) {
        // With the default spacing of 0.2 the stars appear at 0.1, 0.3 and 0.5 seconds.
        Run(showStarAni(star, kFirstStarDelay + static_cast<float>(star) * starsDelayNextTM));
    }
}

void SettleStars::hideTransform() {
    for (int star = 0; star < kStarCount; ++star) {
        starsTF[star]->Hide();
        particle_stars[star]->Hide();
    }
}

Routine SettleStars::showStarAni(int star, float delay) {
    co_await Data::self->GameDelayTime(delay);
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Settle_Star[star]);
    starsTF[star]->Show();
    // Both effects run as routines of their own, so each delay counts from the moment the star
    // appears and neither waits for the other.
    Run(showParticleStar(star));
    Run(showBackBGAni());
}

Routine SettleStars::showParticleStar(int star) {
    co_await Data::self->GameDelayTime(starsParticleAppearDelayTM);
    particle_stars[star]->Show();
}

Routine SettleStars::showBackBGAni() {
    co_await Data::self->GameDelayTime(backBGAniDelayTM);
    backBGAni->Play("cg_jiesuan_2");
}
