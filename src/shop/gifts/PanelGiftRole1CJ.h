#pragma once

#include "engine/scene/Component.h"
#include "hud/results/PanelGameSuccess.h"

/// The pack of five tanks.
class PanelGiftRole1CJ : public Component {
public:
    static inline bool beBuyGiftCJ = false;
    static bool CheckBuy() { return NotYetWritten("PanelGiftRole1CJ::CheckBuy"); }

    /// With `successpop`, closing the offer opens the result screen.
    static void OpenPanel(bool successpop, const std::function<void()>& /*successAction*/,
                          const std::function<void()>& exitCallBack) {
        NotYetWritten("PanelGiftRole1CJ::OpenPanel");
        if (exitCallBack) {
            exitCallBack();
        }
        if (successpop) {
            PanelGameSuccess::OpenPanel(false);
        }
    }

    static void BuyBack(bool /*buy*/) { NotYetWritten("PanelGiftRole1CJ::BuyBack"); }
};
