/*
 * Finds out what a pack contained by comparing the item counts before and after its grant, and
 * passes rewards and special offers on to their windows.
 */
#include "shop/store/ShopGrants.h"

#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "state/items/LItemManager.h"

namespace {

std::map<int, int> CountsOfAllItems() {
    std::map<int, int> counts;
    for (const LItem& item : LItemManager::Instance().getItems()) {
        counts[item.itemId] = item.Count();
    }
    return counts;
}

}  // namespace

void ShopGrants::ShowGot(int itemId, int count) {
    ItemRewardWindow::ShowItems({{itemId, count}});
}

void ShopGrants::GrantAndShow(int packId, const std::function<void()>& grant) {
    const std::map<int, int> before = CountsOfAllItems();
    // The grant must be complete when this returns, because the items are counted again at once.
    grant();
    List<ItemRewardWindow::GetRewardItem> added;
    for (const auto& [itemId, count] : CountsOfAllItems()) {
        const auto was = before.find(itemId);
        // Coins going from 100 to 600 give 500, and an item not listed before counts from 0. The
        // pack's own id and counts that fell are left out.
        const int gained = count - (was == before.end() ? 0 : was->second);
        if (itemId != packId && gained > 0) {
            added.Add({itemId, gained});
        }
    }
    if (added.Count() > 0) {
        ItemRewardWindow::ShowItems(std::move(added));
    }
}

PayCallback ShopGrants::ShowWhenPaid(int itemId, int count) {
    return [itemId, count](const PayResult&, int, int) { ShowGot(itemId, count); };
}

void ShopGrants::OfferSpecialPack(int itemId, std::function<void()> success) {
    constexpr int kFirstRole = 0;
    PanelGiftNoNormal::OpenPanel(itemId, RoleType::T_Tank, kFirstRole, std::move(success));
}
