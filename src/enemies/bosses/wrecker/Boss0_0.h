#pragma once

#include "enemies/bosses/frame/CyclingBoss.h"

/// The wrecking king in his first machine. When it is beaten he may call a bigger one, which inherits its count.
class Boss0_0 : public CyclingBoss {
public:
    List<Ref<Object>> BodyTF;    // what the death effects take away; the rider stays
    Ref<Animator> TuqoAnimator;  // the rider's
    AudioClip WalkAudioClip;
    bool IsHaveBigBoss = false;

    void OnAttackStarted() override;

protected:
    bool DeathShakesCamera() const override { return false; }

    void OnLoaded(const Json& source) override;
    void SubOnEnable() override;
    void setDead() override;
    void EndDeath() override;

private:
    void SetBodyShown(bool isShown);
};
