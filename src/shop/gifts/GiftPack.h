#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "state/RoleType.h"

class AudioClip;
class SoundEffectMgr;
class StackedPanel;
struct LPayItem;

/// What the gift packs share: how they are priced and paid, and how a pack that is sold once remembers it.
namespace GiftPack {

/// The page that the packs' spends are logged for.
constexpr int kGiftPage = 22;

/// The price option of buying one of the pack; null if the pay configuration has none.
const LPayItem* PriceOf(int itemId);

/// Takes the pack's diamond price. Short of it, nothing is taken and the diamond prompt opens over the pack.
bool SpendDiamonds(int itemId, const LPayItem* price);

/// Buys the pack with money. `paid` runs only on success, perhaps after the panel is gone.
void BuyWithMoney(int itemId, std::function<void()> paid);

/// Sells a pack that is sold once: while it is bought no purchase starts, since the money would buy nothing. On
/// success it grants, closes the panel if it is still open, and runs `success`.
void SellOnce(int itemId, bool isBought, const Ref<StackedPanel>& panel, void (*grant)(bool),
              std::function<void()> success);

/// Shows the monthly-card caption of the buy button in place of the usual one, when the card is offered for it.
void ShowMonthCaption(const Ref<Object>& normalText, const Ref<Object>& monthText, int chargeId);

/// The flag follows its stored key at once, so a restart cannot sell the pack again.
void MarkBought(std::string_view key, bool& flag);

/// A pack of the roles 0 to count - 1 of one type, sold once.
struct RolePack {
    int itemId;
    RoleType roleType;
    int count;
    const char* key;
};

/// Adds the roles that the player lacks, each with a refresh of the currency displays, then the pack itself. Once
/// the pack is bought it adds nothing.
void GrantRoles(const RolePack& pack, bool& bought);

/// Bought, or every role owned some other way, which then counts as buying it.
bool CheckRoles(const RolePack& pack, bool& bought);

/// Hands the clicks on these buttons, each after the click sound, to `click` while the panel lives.
void RouteClicks(const Component& panel, std::initializer_list<Ref<Object>> buttons,
                 std::function<void(Object&)> click);

/// A panel's own light is needed only where the garage does not light the scene.
bool IsGarageShown();

void PlaySound(AudioClip SoundEffectMgr::*clip);

/// Whether a click router's object is that button.
inline bool Is(const Object& clicked, const Ref<Object>& button) {
    return button && &clicked == &*button;
}

/// Hides a panel that is built anew for each opening, and forgets it.
template <class FormPanel>
void CloseForm(FormPanel& panel) {
    panel.Owner().Hide();
    if (panel.DestroyClose()) {
        FormPanel::self = nullptr;
    }
}

/// Runs the action if there is one.
void Run(const std::function<void()>& action);

}  // namespace GiftPack
