#pragma once

#include "engine/scene/Component.h"
#include "flow/teach/TeachEnum.h"

/// The overlay that shows a step of the tutorial.
class PanelTeach : public Component {
public:
    static inline Ref<PanelTeach> self;

    TeachEnum teachEnum = TeachEnum::Teach_Null;

    static bool OpenPanel(TeachEnum step, Ref<Object> teachBtn, int chapterI);
    static bool bePanelActive();
    void SetPointTeachBtn(bool bePoint, TeachEnum step);
    static void SetEndTeach(TeachEnum) { NotYetWritten("PanelTeach::SetEndTeach"); }
    static void SetFreeTeach(Ref<Object>, Vec3, bool, TeachFingerDic) { NotYetWritten("PanelTeach::SetFreeTeach"); }
};
