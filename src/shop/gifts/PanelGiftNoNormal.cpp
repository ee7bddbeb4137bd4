/*
 * Sells one fixed offer at a time, looked up by item id in a small table. openPanel turns a
 * missing currency into a pack and stores the id, the role and the caller's step. ShowDetials and
 * BtnBuy then both look up that stored id, so they act on the same offer. Both ways of paying end
 * in Bought.
 */
#include "shop/gifts/PanelGiftNoNormal.h"

#include <array>

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "services/pay/Payment.h"
#include "shop/gifts/GiftPack.h"
#include "state/Data.h"
#include "state/items/ItemID.h"

REGISTER(PanelGiftNoNormal, StackedPanel, FIELDS(btnBuyObj, btnBackObj, buyText, giftShows),
         STATE(self, itemId, roleType, roleI), CALLS(BtnBuy),
         CALL_AS("OpenPanel", [](int itemId) { PanelGiftNoNormal::OpenPanel(itemId, RoleType::T_Tank, 0, {}); }));

namespace {

struct Offer {
    int itemId;
    const char* text;
    int logItem;  // what a money purchase is logged for
};

constexpr std::array kOffers{
    Offer{ItemID::MaxLevel, "花费十元购买当前角色一键满级", Constants::DIAMOND},
    Offer{ItemID::Coin_30000, "花费六元购买金币30000", Constants::COIN},
    Offer{ItemID::Coin_150000, "花费十八元购买金币150000", Constants::COIN},
    Offer{ItemID::Diamond_20, "花费二元购买钻石20", Constants::DIAMOND},
    Offer{ItemID::Diamond_180, "花费十二元购买钻石180", Constants::DIAMOND},
};

// Gives null for an id outside the table, which both callers take as nothing to show or sell. The
// pointer leads into a constant table, so it stays valid.
const Offer* FindOffer(int itemId) {
    const auto offer = std::ranges::find(kOffers, itemId, &Offer::itemId);
    return offer == kOffers.end() ? nullptr : &*offer;
}

/// A shortage names its currency; it is offered the larger pack of it.
int OfferFor(int itemId) {
    switch (itemId) {
        case Constants::DIAMOND:
            return ItemID::Diamond_180;
        case Constants::COIN:
            return ItemID::Coin_150000;
        default:
            return itemId;
    }
}

}  // namespace

void PanelGiftNoNormal::OpenPanel(int itemId, RoleType roleType, int roleI, std::function<void()> successAction) {
    if (FindOrCreate()) {
        self->openPanel(itemId, roleType, roleI, std::move(successAction));
    }
}

void PanelGiftNoNormal::OnCreate() {
    GiftPack::RouteClicks(*this, {btnBuyObj, btnBackObj}, [this](Object& clicked) { OnButtonClick(clicked); });
}

void PanelGiftNoNormal::openPanel(int item, RoleType type, int role, std::function<void()> success) {
    itemId = OfferFor(item);
    roleType = type;
    roleI = role;
    successAction = std::move(success);
    Owner().Show();
    ShowDetials();
}

void PanelGiftNoNormal::ShowDetials() {
    // The panel may be open from an earlier offer, so that offer's picture has to go first.
    for (const Ref<Object>& picture : giftShows) {
        picture->Hide();
    }
    const Offer* offer = FindOffer(itemId);
    if (!offer) {
        return;
    }
    buyText->SetText(offer->text);
    // Pictures are counted from MaxLevel: with that at 49, id 51 shows picture 2. An id beyond the
    // list still gets its text, only no picture.
    const int pictureI = itemId - ItemID::MaxLevel;
    if (pictureI < giftShows.Count()) {
        giftShows[pictureI]->Show();
    }
}

void PanelGiftNoNormal::OnButtonClick(Object& clicked) {
    if (GiftPack::Is(clicked, btnBackObj)) {
        exitPanel();
    } else if (GiftPack::Is(clicked, btnBuyObj)) {
        BtnBuy();
    }
}

void PanelGiftNoNormal::BtnBuy() {
    const Offer* offer = FindOffer(itemId);
    if (!offer) {
        return;
    }
    // Payment answers through a callback, so it holds a Ref that is tested before use instead of a
    // bare this.
    const auto bought = [panel = Ref<PanelGiftNoNormal>(this)] {
        if (panel) {
            panel->Bought();
        }
    };
    if (itemId == ItemID::MaxLevel) {
        Data::self->maxLVGameRoleBuy(roleType, roleI, bought, [] {});
        return;
    }
    Payment::GetInstance().CallBuyItemCharge(
        itemId, [bought](const PayResult&, int, int) { bought(); }, offer->logItem, 1, LPayReason::购买物品, true);
}

void PanelGiftNoNormal::Bought() {
    // Copied first, so the call no longer depends on the member once the panel is closed. A step
    // that opens this panel again may replace successAction while it runs.
    const std::function<void()> success = successAction;
    exitPanel();
    GiftPack::Run(success);
}
