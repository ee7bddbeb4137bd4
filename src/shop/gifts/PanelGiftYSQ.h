#pragma once

#include "engine/scene/Component.h"

/// The red-packet pack.
class PanelGiftYSQ : public Component {
public:
    static void BuyBack(bool /*buy*/) { NotYetWritten("PanelGiftYSQ::BuyBack"); }
};
