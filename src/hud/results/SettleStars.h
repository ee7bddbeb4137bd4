#pragma once

#include "engine/scene/Component.h"

class Animator;

/// The row of stars of a won chapter.
class SettleStars : public Component {
public:
    List<Ref<Object>> starsTF;
    List<Ref<Object>> particle_stars;
    Ref<Animator> backBGAni;  // jolts at each star
    float starsDelayNextTM = 0.2f;
    float starsParticleAppearDelayTM = 0.3f;
    float backBGAniDelayTM = 0.1f;

    void showStars(int nums);
    void hideTransform();

private:
    void OnLoaded(const Json& source) override;

    Routine showStarAni(int star, float delay);
    Routine showParticleStar(int star);
    Routine showBackBGAni();
};
