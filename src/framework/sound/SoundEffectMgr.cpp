/*
 * Plays the game's sounds through four sources: background, effects, speech and loops.
 * SetPlayEffectAC sorts clips between effects and speech, while the other play methods go straight
 * to their source. Switching all sound on or off sets the volumes and beAllSoundPlay but saves
 * nothing. The saved mute flag is separate: SetMute and IsMute only write and read it, so a caller
 * has to do both.
 */
#include "framework/sound/SoundEffectMgr.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Register.h"
#include "state/storage/LPlayerUtils.h"

REGISTER(SoundEffectMgr, Component, FIELDS(bgAS, effectAS, speakAS, loopaudio),
         FIELDS(M_BG_Menu, M_BG_Try, m_BG_Sky, M_BG_SkyBoss),
         FIELDS(E_Btn_Back, E_Btn_Click, E_Btn_Start, E_logo, E_UpLV_Down, E_UpLV_Ani, E_Role1_5),
         FIELDS(E_UI_Tank, E_UI_TankCar, E_UI_Plane, E_UI_PlaneAir),
         FIELDS(E_Settle_Star, E_Pass_Level, E_EndlessSuccess, E_Settle_Fail, E_Settle_Success, E_Score, E_Login_Get,
                E_Luckey_Get, E_LotteryGet, E_Open_ReadPacket, E_TreasureOpen),
         FIELDS(E_TargetApp, E_FlyToSky, E_SkyBossWarn, E_FlySkillCome, E_Tank6DuoJiao, E_TransformCar,
                E_TransformRobot, E_T5_Try, E_T5_Hand, E_T5_Foot, E_Repair, E_BuyChange),
         STATE(self, beAllSoundPlay), CALLS(SetPlayBgAC, SetAllSoundPlay, SetAllSoundStop, SetMute, IsMute));

namespace {

constexpr std::string_view kMutedKey = "IsOpenMusic";

void SwitchAllSound(SoundEffectMgr& sound, bool isOn) {
    // Volumes become exactly 1 or 0, so a level set earlier through the single setters is lost.
    const float volume = isOn ? 1 : 0;
    sound.beAllSoundPlay = isOn;
    sound.SetBgAudioVolume(volume);
    sound.SetEffectAudioVolume(volume);
    // This covers the loop source too.
    sound.SetSpeakAudioVolume(volume);
    // Shots, skills, bosses and movies carry sources of their own.
    Audio::SetMasterVolume(volume);
}

}  // namespace

void SoundEffectMgr::OnCreate() {
    self = this;
    Owner().KeepAcrossScenes();
}

void SoundEffectMgr::SetPlayEffectAC(const AudioClip& audioClip, float volume) {
    // An empty clip is ignored here only; the speech, background and loop methods pass theirs on
    // unchecked.
    if (!audioClip) {
        return;
    }
    if (beRoleAudio(audioClip)) {
        // The volume argument is dropped for role clips, which play at the speech source's own
        // level.
        SetPlaySpeakAC(audioClip);
    } else {
        effectAS->PlayOneShot(audioClip, volume);
    }
}

bool SoundEffectMgr::beRoleAudio(const AudioClip& audioClip) const {
    // Clips of E_UI_TankCar and E_UI_PlaneAir are not looked up, so they play as ordinary effects
    // unless they are also in one of these two lists.
    return E_UI_Tank.Contains(audioClip) || E_UI_Plane.Contains(audioClip);
}

void SoundEffectMgr::SetPlaySpeakAC(const AudioClip& audioClip) {
    speakAS->PlayClip(audioClip);
}

void SoundEffectMgr::SetStopSpeakAC() {
    speakAS->Stop();
}

void SoundEffectMgr::SetPlayBgAC(const AudioClip& audioClip) {
    bgAS->PlayClip(audioClip);
}

void SoundEffectMgr::SetPlayloopAC(const AudioClip& audioClip) {
    loopaudio->PlayClip(audioClip);
}

void SoundEffectMgr::SetPlayloopAC(bool isPlay) {
    if (isPlay) {
        // No clip is named, so the source must already have one, for example from the other
        // overload.
        loopaudio->Play();
    } else {
        SetLoopAudioStop();
    }
}

void SoundEffectMgr::SetLoopAudioStop() {
    loopaudio->Stop();
}

void SoundEffectMgr::SetBgAudioVolume(float volume) {
    bgAS->volume = volume;
}

void SoundEffectMgr::SetEffectAudioVolume(float volume) {
    effectAS->volume = volume;
}

void SoundEffectMgr::SetSpeakAudioVolume(float volume) {
    speakAS->volume = volume;
    loopaudio->volume = volume;
}

void SoundEffectMgr::SetAllSoundPlay() {
    SwitchAllSound(*this, true);
}

void SoundEffectMgr::SetAllSoundStop() {
    SwitchAllSound(*this, false);
}

void SoundEffectMgr::SetMute(bool isOpen) {
    // Whatever the key and the parameter suggest, true is stored as 1 and means muted.
    LPlayerUtils::Save(kMutedKey, isOpen ? 1 : 0);
}

bool SoundEffectMgr::IsMute() {
    return LPlayerUtils::GetInt(kMutedKey) == 1;
}
