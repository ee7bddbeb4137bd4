#pragma once

#include "engine/scene/Component.h"

class SettleBtnContrl;

/// The result screen of a won chapter.
class PanelGameSuccess : public Component {
public:
    static inline Ref<PanelGameSuccess> self;

    Ref<SettleBtnContrl> settleBtnContrl;

    static bool bePanelActive();
    static void OpenPanel(bool /*isFromCJQv*/) { NotYetWritten("PanelGameSuccess::OpenPanel"); }
    void showSettlePushPay() { NotYetWritten("PanelGameSuccess::showSettlePushPay"); }
};
