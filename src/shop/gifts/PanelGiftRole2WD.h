#pragma once

#include "engine/scene/Component.h"

/// The pack of five planes.
class PanelGiftRole2WD : public Component {
public:
    static inline bool beBuyGiftWD = false;

    static void BuyBack(bool /*buy*/) { NotYetWritten("PanelGiftRole2WD::BuyBack"); }
    static void OpenPanel(bool /*successpop*/, const std::function<void()>& /*successAction*/) {
        NotYetWritten("PanelGiftRole2WD::OpenPanel");
    }
    static bool CheckBuy() { return NotYetWritten("PanelGiftRole2WD::CheckBuy"); }
};
