#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/TemplateRef.h"
#include "menus/garage/models/DragonMecha.h"
#include "state/RoleType.h"

class TolkUI;
struct AnimatorStateInfo;

/// A tank or a plane as the menus show it: it makes an entrance, idles, and answers a tap with a trick and a line.
/// The trick of two tanks is to transform. See docs/content/garage.md.
class UiRole : public DragonMecha {
public:
    /// The parts of the car that turns into a robot. Its moments are shares of the transformation's clip.
    struct CarRobotTF {
        List<Ref<Object>> CarObjs;
        List<Ref<Object>> RobotObjs;
        Ref<Object> carHeadObj;
        Ref<Object> robotHeadObj;
        List<Ref<Object>> carEffectObj;
        List<Ref<Object>> robotEffectObj;
        List<Ref<Object>> carToRobotJiGuang;  // lasers
        AudioClip jiGuangAudioClip;
        float carToRobotJiGuangTM = 0;
        List<Ref<Object>> carToRobotPenQi;  // jets
        float carToRobotPenQiTM = 0;
        float CtoR_CarHeadDisTM = 0;
        float CtoR_RobotHeadShowTM = 0;
        float RtoC_RobotHeadDisTM = 0;
        float RtoC_CarHeadShowTM = 0;
        float CarInitScale = 1;
        float RobotInitScale = 1;
        Ref<Object> carAniHuanRao;       // surrounds the car
        Ref<Object> robotAniHuanRao_SF;  // bursts as the change to the robot begins
        Ref<Object> robotAniHuanRao_CX;  // surrounds the robot a second later
    };

    /// The form of the car that turns into a robot; it is stored, and shared by all copies of the model.
    static inline bool BeTransformRobot = false;

    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    Ref<Animator> myAnimator;
    float SpecialAniDelay = 1;  // seconds from the entrance to the trick that follows it
    float SpecialDelayTM = 2;   // seconds from one trick to the next
    float soundDelayTM = 3;     // seconds from one line to the next

    bool BeJiJia = false;            // a tank with a fanfare at its entrance
    bool IsHeTiJiJia = false;        // the plane that enters as the merged mech, and idles like a tank
    bool isBaWangLong = false;       // the dragon and its mecha
    bool BeTransformPlayer = false;  // the car and its robot

    Ref<Object> penhuoEffect;  // the dragon's fire
    CarRobotTF CarAndRobotInfo;
    Ref<Object> bodyTF;              // is scaled between the car's size and the robot's
    float AutoTransformDelayTM = 0;  // seconds between transformations on the tank screens; 0 for none

    /// The templates of all tanks or all planes, by role index.
    static const List<TemplateRef>& TemplatesOf(RoleType roleType);

    void SetRoleI(int i) { roleI = i; }
    void SetAnimParam(State state);
    void showRoleAppear();

    /// The answer to a tap; refused during the entrance and the previous trick.
    void SetShowSpecialAni();

    /// Shows the robot at once, whatever form is stored. Other models stay as they are.
    void ShowTransformCarToRobot();

    /// Shrinks the merged mech to nothing, until its entrance brings it back.
    void ScaleAnimator();

    void SetLongShenAniState(bool isLong, State state) { SetState(Figure(isLong), state); }
    void SetSpecialEffect(bool isShow);

private:
    friend Registration<UiRole>;

    static constexpr float kTimerStopped = -1;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsTank() const { return roleType == RoleType::T_Tank; }
    void Speak();
    void SetLongToJiJia();

    // UiRoleTransformation.cpp
    void InitRobotCarAni();
    void ShowCarOrRobot(bool showCar);
    void SetTransformRobotToCar();
    void BeginChangeToCar();
    void BeginChangeToRobot();
    void RunAutoTransformTimer();
    void WatchTransformation(const AnimatorStateInfo& state);
    void WatchChangeToRobot(float moment);
    void WatchChangeToCar(float moment);
    void EndTransformation();

    Ref<TolkUI> tolkUI;
    bool beAppearAni = false;         // the entrance is awaited or playing
    bool beShowAppearAni = false;     // it has been made since the model was shown
    bool beShowSpecialAni = false;    // a trick is playing
    bool beSpecialAudioClip = false;  // a line was spoken a moment ago

    float curAutoTransDelayTM = kTimerStopped;
    bool beTransformAniOver = false;
    bool beUiShowRobot = false;  // a panel shows the robot, whatever is stored
    bool beCarHeadShow = false;
    bool beRobotHeadShow = false;
    bool beCarToRobotJiGuang = false;
    bool beCarToRobotPenQi = false;
};
