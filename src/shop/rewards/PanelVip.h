#pragma once

#include "engine/scene/Component.h"

/// Sells the two VIP levels.
class PanelVip : public Component {
public:
    static inline bool beBuyVip1 = false;
    static inline bool beBuyVip2 = false;

    static void BuyVip(int /*index*/, bool /*buy*/) { NotYetWritten("PanelVip::BuyVip"); }
    static void OpenPanel(bool /*gamesuccesspop*/) { NotYetWritten("PanelVip::OpenPanel"); }
};
