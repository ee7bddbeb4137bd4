/*
 * Holds what the fat king's states share: the reset on enabling, the spot he returns to, the wall
 * before him, the pace of his footsteps and the switch between ground and air. The states call in,
 * while SubUpdate counts the footstep timer down. EndEntrance must run before any state walks him
 * home, as it records stayPos.
 */
#include "enemies/bosses/vrk/BOSS_vrk.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"

REGISTER(BOSS_vrk, Boss, FIELDS(attack3, WalkAudioClip),
         STATE(stayPos, downTargetPos, isInSky, isPlaying, moveAudioLength));

namespace {

constexpr float kStepSoundSeconds = 0.8f;

// How far before him the wall stands that keeps the tank from driving into him.
constexpr float kObstacleDistance = 10;

}  // namespace

void BOSS_vrk::SubOnEnable() {
    isInSky = false;
    isPlaying = false;
    moveAudioLength = 0;
    if (attack3) {
        attack3->Hide();
    }
    StartEntrance("玩家失控_BOSSVRK");
}

void BOSS_vrk::SubUpdate() {
    checkMoveAudio();
}

void BOSS_vrk::EndEntrance() {
    Boss::EndEntrance();
    stayPos = Owner().Position();
    PlaceObstacle();
}

void BOSS_vrk::PlaceObstacle() const {
    const Ref<Object> obstacle = World::Find("zudang");
    if (!obstacle) {
        Log::Info("A level with the fat king needs a collider named \"zudang\" to keep the tank off him");
        return;
    }
    obstacle->SetPosition(Owner().Position() - kForward * kObstacleDistance);
}

void BOSS_vrk::playMoveAudio() {
    if (!isPlaying) {
        SoundEffectMgr::self->SetPlaySpeakAC(WalkAudioClip);
        isPlaying = true;
        moveAudioLength = kStepSoundSeconds;
    }
}

void BOSS_vrk::checkMoveAudio() {
    if (!isPlaying) {
        return;
    }
    // The flag clears one update after the time has run out. At 0.1 s a frame, about eight updates
    // use up the 0.8 s and the next lets a new step sound.
    if (moveAudioLength <= 0) {
        isPlaying = false;
        moveAudioLength = 0;
    } else {
        moveAudioLength -= Tool::deltaTime;
    }
}

void BOSS_vrk::SetInSky(bool inSky) {
    isInSky = inSky;
    // With gravity on, he would sink while the rise, the wait and the dive set his height.
    myRigidbody->useGravity = !inSky;
    SetShadowShown(!inSky);
}
