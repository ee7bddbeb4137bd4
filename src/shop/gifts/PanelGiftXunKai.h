#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// The pack with the crossover tank and plane.
class PanelGiftXunKai : public Component {
public:
    static inline std::function<void()> successCalllBack;

    static void BuyBack() { NotYetWritten("PanelGiftXunKai::BuyBack"); }
    static bool CheckBuy() { return NotYetWritten("PanelGiftXunKai::CheckBuy"); }
};
