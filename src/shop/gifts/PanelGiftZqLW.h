#pragma once

#include "engine/scene/Component.h"

/// The birthday pack.
class PanelGiftZqLW : public Component {
public:
    static inline bool beBuyGiftZqLW = false;

    static void BuyBack(bool /*buy*/) { NotYetWritten("PanelGiftZqLW::BuyBack"); }
    static void OpenPanel(const std::function<void()>& /*successAction*/) { NotYetWritten("PanelGiftZqLW::OpenPanel"); }
};
