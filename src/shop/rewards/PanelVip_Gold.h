/*
 * Binds the shared offer screen to the gold level, whose index picks the kLevels row that is
 * checked, charged and granted.
 */
#pragma once

#include "shop/rewards/PanelVip.h"

/// Sells the gold VIP level for money.
class PanelVip_Gold : public Panel<PanelVip_Gold, VipOffer> {
public:
    static void OpenPanel(bool gamesuccesspop, const std::function<void()>& successAction) {
        if (FindOrCreate()) {
            self->Open(gamesuccesspop, successAction);
        }
    }

private:
    int VipIndex() const override { return PanelVip::kGold; }
};
