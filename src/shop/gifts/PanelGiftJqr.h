#pragma once

#include "engine/scene/Component.h"

/// The robot pack.
class PanelGiftJqr : public Component {
public:
    static inline bool beBuyGiftJqr = false;

    static void BuyBack(bool /*buy*/) { NotYetWritten("PanelGiftJqr::BuyBack"); }
    static void OpenPanel(const std::function<void()>& /*successAction*/) { NotYetWritten("PanelGiftJqr::OpenPanel"); }
};
