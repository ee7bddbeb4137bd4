#pragma once

#include "services/pay/PayResult.h"

/// What the rows of the shop have in common.
namespace ShopGrants {

/// Shows the player what a row has brought.
void ShowGot(int itemId, int count);

/// Runs a pack's grant, and shows the player what it added, apart from the pack's own item.
void GrantAndShow(int packId, const std::function<void()>& grant);

/// The answer to a purchase in money: the pay configuration has already granted the pack, so it only shows it.
PayCallback ShowWhenPaid(int itemId, int count);

/// Offers a special user the pack of that id in place of a purchase, and runs `success` if it is bought.
void OfferSpecialPack(
    int itemId, std::function<void()> success = [] {});

}  // namespace ShopGrants
