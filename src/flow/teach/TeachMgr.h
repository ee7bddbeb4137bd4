#pragma once

#include "engine/scene/Component.h"
#include "flow/teach/TeachEnum.h"

/// The table of tutorial steps, and how often each has been shown.
class TeachMgr : public Component {
public:
    static inline Ref<TeachMgr> self;

    static bool CheckTeachOver(TeachEnum step);
    static void setTeachTimes(TeachEnum, int /*timenum*/) { NotYetWritten("TeachMgr::setTeachTimes"); }
    static void GetTeachItemTimes();
    static void SaveTeachItemTimes();
};
