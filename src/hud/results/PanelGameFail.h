#pragma once

#include "engine/scene/Component.h"

class SettleBtnContrl;

/// The result screen of a lost chapter.
class PanelGameFail : public Component {
public:
    static inline Ref<PanelGameFail> self;

    Ref<SettleBtnContrl> settleBtnContrl;

    static bool bePanelActive();
    void showSettlePushPay() { NotYetWritten("PanelGameFail::showSettlePushPay"); }
    static void OpenPanel(bool /*isFromCJQv*/) { NotYetWritten("PanelGameFail::OpenPanel"); }
};
