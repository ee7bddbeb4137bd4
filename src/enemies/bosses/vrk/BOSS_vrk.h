#pragma once

#include "enemies/bosses/frame/Boss.h"

/// The fat king: he holds a spot, and from there blows, charges at the tank or leaps onto it.
class BOSS_vrk : public Boss {
public:
    Ref<Object> attack3;  // the landing hit, which hides itself
    AudioClip WalkAudioClip;

    // Run time
    Vec3 stayPos;  // where he stood when the fight began, and goes back to
    Vec3 downTargetPos;
    bool isInSky = false;
    bool isPlaying = false;
    float moveAudioLength = 0;

    BOSS_vrk() { bossEnum = ChapterBossEnum::Boss_胖胖大王; }

    /// The tank drives under him while he is up.
    bool IsInTheWay() const override { return !isInSky; }

    void EndEntrance() override;

    /// A footstep, at most one every 0.8 s.
    void playMoveAudio();
    void checkMoveAudio();

    /// Starts the chosen attack at once.
    void AttackNow() { SetAnimParam(StateEnum::Attack); }

    /// Takes to the air or comes down again.
    void SetInSky(bool inSky);

protected:
    void SubOnEnable() override;
    void SubUpdate() override;

private:
    void PlaceObstacle() const;
};
