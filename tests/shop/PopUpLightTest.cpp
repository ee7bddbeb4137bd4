/*
 * Opens eleven pop-ups one after another over a hub and checks that the moving decoration on each
 * settles. Every opener returns the Object of the panel it opened; the loop then waits, checks,
 * hides the panel and waits again. The pop-ups share one running game, so each has to be closed
 * before the next is judged.
 */
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/gifts/PanelGiftYSQ.h"
#include "shop/prompts/PanelHeartTips.h"
#include "shop/prompts/PanelRMBTips.h"
#include "shop/rewards/MonthPanels.h"
#include "shop/rewards/PanelOnlineReward.h"
#include "shop/rewards/PanelVip_Diamond.h"
#include "shop/rewards/PanelVip_Gold.h"
#include "shop/roles/PanelBuyRoleTips.h"
#include "shop/roles/PanelTryUseRole.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

class PopUpLightTest : public HubTest {};

// A pop-up left open over a hub or the shop is drawn only where something that tells the player more moves: the light
// behind what it offers turns as it opens and comes to rest.
TEST_F(PopUpLightTest, TheLightBehindWhatAPopUpOffersTurnsAsItOpensAndComesToRest) {
    Start();
    OpenHub(kTank, 0);
    using Open = Object& (*)();
    // Lambdas without captures convert to plain function pointers. Each must open its panel first,
    // since self or the canvas lookup is dereferenced straight afterwards.
    const Open opens[] = {
        []() -> Object& {
            PanelVip_Gold::OpenPanel(false, {});
            return PanelVip_Gold::self->Owner();
        },
        []() -> Object& {
            PanelVip_Diamond::OpenPanel(false, {});
            return PanelVip_Diamond::self->Owner();
        },
        []() -> Object& {
            PanelRMBTips::OpenPanel(Constants::DIAMOND, false);
            return PanelRMBTips::self->Owner();
        },
        []() -> Object& {
            PanelHeartTips::OpenPanel();
            return PanelHeartTips::self->Owner();
        },
        []() -> Object& {
            PanelGiftNoNormal::OpenPanel(ItemID::Coin_150000, RoleType::T_Tank, 0, {});
            return PanelGiftNoNormal::self->Owner();
        },
        []() -> Object& {
            PanelGiftYSQ::OpenPanel({});
            return PanelGiftYSQ::self->Owner();
        },
        []() -> Object& {
            PanelOnlineReward::OpenPanel();
            return PanelOnlineReward::self->Owner();
        },
        []() -> Object& {
            PanelBuyRoleTips::OpenPanel(RoleType::T_Tank, 1);
            return PanelBuyRoleTips::self->Owner();
        },
        []() -> Object& {
            PanelTryUseRole::OpenPanel(RoleType::T_Tank, 3, true, false, {});
            return PanelTryUseRole::self->Owner();
        },
        []() -> Object& {
            // This panel is reached through the canvas, by its name with (Clone) appended; a name
            // that matched nothing would leave no object to dereference.
            UiMgr::self->OpenPanel(MonthPanel::kPanelName);
            return *UiMgr::self->uiCanvas->Find(std::string(MonthPanel::kPanelName) + "(Clone)");
        },
        []() -> Object& {
            UiMgr::self->OpenPanel(PanelMonthGift::kPanelName);
            return *UiMgr::self->uiCanvas->Find(std::string(PanelMonthGift::kPanelName) + "(Clone)");
        },
    };
    for (const Open open : opens) {
        Object& popUp = open();
        RunSeconds(kSettleSeconds);
        ExpectDecorationToComeToRest(popUp);
        popUp.Hide();
        // The second wait gives the closing time to finish, so that it does not overlap the next
        // pop-up's opening.
        RunSeconds(kSettleSeconds);
    }
}

}  // namespace
