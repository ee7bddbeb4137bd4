#include "shop/store/ShopGrants.h"

#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/rewards/ItemRewardWindow.h"

void ShopGrants::ShowGot(int itemId, int count) {
    ItemRewardWindow::ShowItems({{itemId, count}});
}

PayCallback ShopGrants::ShowWhenPaid(int itemId, int count) {
    return [itemId, count](const PayResult&, int, int) { ShowGot(itemId, count); };
}

void ShopGrants::OfferSpecialPack(int itemId, std::function<void()> success) {
    constexpr int kFirstRole = 0;
    PanelGiftNoNormal::OpenPanel(itemId, RoleType::T_Tank, kFirstRole, std::move(success));
}
