#pragma once

#include "engine/scene/Component.h"

/// The pack with the dragon tank and its plane.
class PanelGiftDino : public Component {
public:
    static void BuyBack() { NotYetWritten("PanelGiftDino::BuyBack"); }
};
