#pragma once

#include "shop/rewards/PanelVip.h"

/// Sells the diamond VIP level for money.
class PanelVip_Diamond : public Panel<PanelVip_Diamond, VipOffer> {
public:
    /// With `gamesuccesspop`, closing the offer opens the level's success screen.
    static void OpenPanel(bool gamesuccesspop, const std::function<void()>& successAction) {
        if (FindOrCreate()) {
            self->Open(gamesuccesspop, successAction);
        }
    }

private:
    int VipIndex() const override { return PanelVip::kDiamond; }
};
