#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// The red-packet pack.
class PanelGiftYSQ : public Component {
public:
    static void BuyBack(bool /*buy*/) { NotYetWritten("PanelGiftYSQ::BuyBack"); }
    static void OpenPanel(std::function<void()> /*successAction*/) { NotYetWritten("PanelGiftYSQ::OpenPanel"); }
};
