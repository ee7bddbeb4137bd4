#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "world/camera/CameraMgr.h"

/// Switches the skill camera on and off by a timetable, whenever its object is shown.
class ChangeBlackCamera : public Component {
public:
    enum class DestroyType { Null, Hide, RecycleOrDestroy };

    struct Step {
        float delayTime = 0;  // from the step before
        bool isShow = false;
    };

    List<Step> steps;
    DestroyType destroyType = DestroyType::Null;  // what becomes of its object after the last step

private:
    void OnEnable() override { WaitForStep(0); }
    void Update() override;

    void WaitForStep(int index);

    int curStepI = 0;
    float curDelayTime = 0;  // when that step is due
};

ENUM(ChangeBlackCamera::DestroyType, Null, Hide, RecycleOrDestroy);
RECORD(ChangeBlackCamera::Step, FIELDS(delayTime, isShow));
REGISTER(ChangeBlackCamera, Component, FIELDS(steps, destroyType));

void ChangeBlackCamera::WaitForStep(int index) {
    curStepI = index;
    curDelayTime = steps.HasIndex(index) ? Tool::time + steps[index].delayTime : 0;
}

void ChangeBlackCamera::Update() {
    if (Tool::time < curDelayTime) {
        return;
    }
    if (steps.HasIndex(curStepI)) {
        if (CameraMgr::self) {
            CameraMgr::self->SetSkillCamera(steps[curStepI].isShow);
        }
        WaitForStep(curStepI + 1);
    } else if (destroyType == DestroyType::Hide) {
        Owner().Hide();
    } else if (destroyType == DestroyType::RecycleOrDestroy) {
        Pool::SetRecycleOrDestroy(Owner());
    }
}
