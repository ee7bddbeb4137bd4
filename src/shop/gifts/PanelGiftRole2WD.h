#pragma once

#include "engine/scene/Component.h"

/// The pack of five planes.
class PanelGiftRole2WD : public Component {
public:
    static inline bool beBuyGiftWD = false;

    static void BuyBack(bool /*buy*/) { NotYetWritten("PanelGiftRole2WD::BuyBack"); }
};
