#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioSource;

/// Plays every sound of the game, and holds the clips that screens and actors ask for by name.
class SoundEffectMgr : public Component {
public:
    static inline Ref<SoundEffectMgr> self;

    Ref<AudioSource> bgAS;
    Ref<AudioSource> effectAS;   // effects, which may overlap
    Ref<AudioSource> speakAS;    // one voice line at a time
    Ref<AudioSource> loopaudio;  // engine hums and the like
    bool beAllSoundPlay = true;

    // Music
    AudioClip M_BG_Menu;
    AudioClip M_BG_Try;
    AudioClip m_BG_Sky;
    AudioClip M_BG_SkyBoss;

    // Buttons and menus
    AudioClip E_Btn_Back;
    AudioClip E_Btn_Click;
    AudioClip E_Btn_Start;
    AudioClip E_logo;
    AudioClip E_UpLV_Down;  // a panel drops in
    AudioClip E_UpLV_Ani;   // a role has gained a level
    AudioClip E_Role1_5;    // a role's model appears

    // By role index
    List<AudioClip> E_UI_Tank;     // voices
    List<AudioClip> E_UI_TankCar;  // engines
    List<AudioClip> E_UI_Plane;
    List<AudioClip> E_UI_PlaneAir;

    // Results and rewards
    List<AudioClip> E_Settle_Star;  // by the star's index
    List<AudioClip> E_Pass_Level;
    List<AudioClip> E_EndlessSuccess;  // taken in turn
    AudioClip E_Settle_Fail;
    AudioClip E_Settle_Success;
    AudioClip E_Score;
    AudioClip E_Login_Get;
    AudioClip E_Luckey_Get;
    AudioClip E_LotteryGet;
    AudioClip E_Open_ReadPacket;
    AudioClip E_TreasureOpen;

    // In a level
    AudioClip E_TargetApp;  // a task banner
    AudioClip E_FlyToSky;
    AudioClip E_SkyBossWarn;
    AudioClip E_FlySkillCome;
    AudioClip E_Tank6DuoJiao;  // a stamp of the foot
    AudioClip E_TransformCar;
    AudioClip E_TransformRobot;
    AudioClip E_T5_Try;  // the trial role's lines
    AudioClip E_T5_Hand;
    AudioClip E_T5_Foot;
    AudioClip E_Repair;
    AudioClip E_BuyChange;

    /// A role's voice line goes to the voice source instead; an empty clip is ignored.
    void SetPlayEffectAC(const AudioClip& audioClip, float volume = 1);
    bool beRoleAudio(const AudioClip& audioClip) const;

    /// Cuts the line before it.
    void SetPlaySpeakAC(const AudioClip& audioClip);
    void SetStopSpeakAC();

    /// From its start.
    void SetPlayBgAC(const AudioClip& audioClip);

    void SetPlayloopAC(const AudioClip& audioClip);
    void SetPlayloopAC(bool isPlay);
    void SetLoopAudioStop();

    void SetBgAudioVolume(float volume);
    void SetEffectAudioVolume(float volume);

    /// Also that of the loop source.
    void SetSpeakAudioVolume(float volume);

    void SetAllSoundPlay();

    /// The clips go on unheard, so the music resumes where it is.
    void SetAllSoundStop();

    /// The player's stored choice; true is sound OFF. Storing it does not apply it.
    static void SetMute(bool isOpen);
    static bool IsMute();

private:
    void OnCreate() override;
};
