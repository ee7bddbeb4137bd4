#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Animator;

enum class StationType { Type1, Type2, Type3, Type4 };

/// One supply station of an endless run. Each mile is a move distance from the phase before.
struct SupplyStationClass {
    int waveNum = 0;            // comes when this many waves have run (0 for a random one)
    Vec2 creatPos{0.5F, 0.3F};  // where it arrives, as fractions of the screen from its bottom left
    int creatMile = 0;
    int animationMile = 0;
    int showPanelMile = 0;
    int destoryMile = 0;
    int fixMile = 0;
    StationType type = StationType::Type1;
};

/// How random stations come, once the scripted ones are past. Each range leaves out its Max.
struct SupplyRandomStationClass {
    int waveNumMin = 0;
    int waveNumMax = 0;
    Vec2 creatPos{0.5F, 0.3F};
    int creatMileMin = 0;
    int creatMileMax = 0;
    int animationMileMin = 0;
    int animationMileMax = 0;
    int showPanelMileMin = 0;
    int showPanelMileMax = 0;
    int destoryMileMin = 0;
    int destoryMileMax = 0;
    int fixMile = 0;
    List<StationType> type;

    /// A rule whose wave range is empty brings no stations.
    bool Exists() const { return waveNumMax > waveNumMin; }
};

/// The supply station's truck: it idles, throws, shows off and welcomes while it stands beside the road.
class Station : public Component {
public:
    static constexpr auto kIdle1 = "Idle1";
    static constexpr auto kIdle2 = "Idle2";

    Ref<Animator> myAnimator;
    float toWelcomeTime = 10;
    float toWelcomeRate = 1;
    float idle2ExistTime = 10;
    float toShowTime = 10;
    float toShowRate = 1;
    float idle1ExistTime = 10;
    Ref<Object> effect;
    float Idle1ToIdle2time = 0;
    float jumpTime = 0;
    AnimatorStateInfo aniInfo;  // read this frame
    bool isPlayShowEnd = false;
    bool isPlayWelcomeEnd = false;

    void SetComeIn();
    void ShowWindows(bool show);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    /// Whether it went back to its first idle in this frame.
    bool TakeUpIfDone(const std::string& state);
    void ThrowIfDone(const std::string& state);
    void ShowOff(const std::string& state, float p);
};

/// On the station's states: frees the tank once it has arrived, or has taken too long, and clears the show's asks.
class StationAni : public StateBehaviour {
public:
    float aniTime = 0;  // in the arrival states

    void OnEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnUpdate(Animator& animator, const AnimatorStateInfo& state) override;
};
