#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Animator;
class BossShoePig;

/// One of the pigs that ride with the pig king. It plays what it is told, and is back in Idle when that is over.
class PigShow : public Component {
public:
    /// The animator's "StateI".
    enum class ShowEnum {
        None,
        SpecialEnd,
        SpecialStart,
        Hurt,
        Idle,
        ComeProvocation,
        CarProvocation,
        Down,
        LandEscape,
        LandProvocation,
        SpecialMiddle,
    };

    static constexpr int kLeader = 0;     // closes each run, and carries the king off
    static constexpr int kAnnouncer = 2;  // starts each run

    int id = 1;

    ShowEnum curShowEnum = ShowEnum::None;
    int curStartI = 0;
    int curMiddleI = 0;
    int curEndI = 0;
    Ref<BossShoePig> bossShoePig;
    Ref<Animator> animator;

    /// A state that it plays already is left as it is, sub-index and all.
    void SetState(ShowEnum showEnum);
    void SetSpecialStart(int index);
    void SetSpecialMiddle(int index);
    void SetSpecialEnd(int index);
    void SetBoss(Ref<BossShoePig> boss) { bossShoePig = std::move(boss); }

    /// Sits down on `parent`.
    void SetDead(Object& parent);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Object> oriParent;
    Vec3 oriLocalPos;
};

/// The three pigs of the pig king: it hands his commands to them and plays their voices.
class ThreePigMgr : public Component {
public:
    List<Ref<PigShow>> pigShows;  // the first is the leader and the third the announcer
    AudioClip special1Audio;
    AudioClip special2Audio;
    AudioClip comeAudio;
    AudioClip provocationAuido;
    AudioClip deadAudio;
    AudioClip pigDeadAudio;

    Ref<BossShoePig> bossShoePig;
    int attackI = 0;  // the run being announced or played

    void SetComeProvocation();
    void SetCarProvocation();
    void SetHurt();
    void SetSpecialAttack1Ready();
    void SetSpecialAttack2Ready();
    void SetSpecialAttack(int index);
    void SetSpecialAttackEnd();
    void SetDead();
    void SetDown();

private:
    void OnLoaded(const Json& source) override;
    void OnEnable() override;

    /// Once the king is beaten the pigs only fall and run, whatever was still on its way to them.
    bool IsFighting() const;

    void SetAll(PigShow::ShowEnum showEnum) const;
    void AnnounceRun(int run, const AudioClip& voice);

    PigShow& Leader() const { return *pigShows[0]; }
    PigShow& Announcer() const { return *pigShows[2]; }
};
