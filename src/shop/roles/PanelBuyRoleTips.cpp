/*
 * Fills one question panel for either a single role or the two-role pack, and carries out the
 * purchase it asks about. Opening it stores the role, then chooses the face: pack price,
 * fragments, ordinary price, or a notice without a price. BtnBuy follows the same choice through
 * the role type, beBuyUseDebris and roleCost, so these must still match what is on screen when the
 * button is clicked. Payment comes before the grant, and closing gives back the pause the pack
 * took.
 */
#include "shop/roles/PanelBuyRoleTips.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/WDebug.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/ClickRouter.h"
#include "framework/ui/OptionalPart.h"
#include "hud/GamePanel.h"
#include "menus/roles/RolePortrait.h"
#include "services/log/LogData.h"
#include "services/pay/PaymentConfig.h"
#include "shop/prompts/PanelRMBTips.h"
#include "shop/roles/PanelTryUseRole.h"
#include "shop/widgets/ShowCostBtn.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/SpecialUser.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/tables/Constant.h"

REGISTER(PanelBuyRoleTips, FormBase,
         FIELDS(portrait, mergedPicture, roleHeadImg, roleName, buyWord, btnBuy, btnBack, btnBuyTF, buyNum, buyTX,
                showInfoTF),
         STATE(self, roleType, roleI, beBuyUseDebris), CALLS(BtnBuy, consumeUnLockBack),
         CALL_AS("OpenPanel", [](RoleType type, int roleI) { PanelBuyRoleTips::OpenPanel(type, roleI); }));

namespace {

constexpr int kGiftPage = 22;
constexpr int kNoPage = -1;
constexpr auto kMergedName = "迅铠合体机甲";

// Null when the pack has no price configured: ShowGift then shows 0, and BuyGift refuses to sell.
const LPayItem* GiftOption() {
    return PaymentConfig::GetPayConfigItem(ItemID::Gift_XunKai, 1, DealPayReason::购买, true);
}

// Tanks and planes are numbered separately, so the index means something only together with the
// type.
bool IsMergedRole(RoleType type, int index) {
    return (type == RoleType::T_Tank && index == Data::XunKaiSaiCheID) ||
           (type == RoleType::T_Plane && index == Data::XunKaiFeiJiID);
}

std::string ItemName(int itemId) {
    return LItemManager::Instance().GetItem(itemId)->name;
}

}  // namespace

void PanelBuyRoleTips::OnCreate() {
    WhenClicked(btnBack, WithClickSound([this] { BtnBack(); }));
    WhenClicked(btnBuyTF, WithClickSound([this] { BtnBuy(); }));
}

// The role must be stored before showDetials, which reads it. The fragment flag is reset because
// not every face sets it.
void PanelBuyRoleTips::openPanel(RoleType type, int index) {
    beBuyUseDebris = false;
    roleType = type;
    roleI = index;
    Owner().Show();
    showDetials();
}

void PanelBuyRoleTips::showDetials() {
    if (roleType == RoleType::Gift) {
        ShowGift();
    } else {
        ShowRolePrice();
    }
}

void PanelBuyRoleTips::ShowGift() {
    // The pack's face can be filled again while the panel is open; the flag keeps it to one pause,
    // matched by one release in exitPanel.
    if (!holdsGiftPause) {
        holdsGiftPause = true;
        TimeScale::SetPause(true);
    }
    ShowQuestion(true);
    const LPayItem* option = GiftOption();
    const int price = option ? option->priceInDiamond : 0;
    roleHeadImg->sprite = mergedPicture;
    roleName->SetText(ItemName(ItemID::Gift_XunKai));
    btnBuy->setShowBtn(PayTypeEnum::Diamond, price);
    buyWord->SetText(fmt::format("是否花费{}钻石购买？", price));
}

void PanelBuyRoleTips::ShowRolePrice() {
    if (IsMergedRole(roleType, roleI)) {
        roleHeadImg->sprite = mergedPicture;
        roleName->SetText(kMergedName);
    } else {
        portrait->Show(roleType, roleI);
        roleName->SetText(ItemName(ItemID::GetRoleItemID(roleType, roleI)));
    }
    roleCost = RoleCostData::self->CostOf(roleType, roleI);
    // Such a role has no price to ask, so only the notice is shown and fragments are not
    // considered.
    if (roleCost.buyRoleCost.costType == PayTypeEnum::查看详情) {
        SetActiveIfAny(buyTX, false);
        SetActiveIfAny(buyNum, false);
        SetActiveIfAny(buyWord, false);
        SetActiveIfAny(showInfoTF, true);
        return;
    }
    const int debris = static_cast<int>(roleCost.debrisType);
    // Fragments take precedence over the price once there are enough: at a cost of 30, holding 30
    // asks for fragments, while 29 asks for the ordinary price.
    beBuyUseDebris = roleCost.beUseDebris && LItemManager::Instance().CountOf(debris) >= roleCost.costDedirsNum;
    ShowQuestion(!beBuyUseDebris);
    if (beBuyUseDebris) {
        buyWord->SetText("是否花费" + ItemName(debris) + "购买？");
    } else {
        ShowPriceFace();
    }
}

/// A role sold only with the pack may have hidden the question and the price.
void PanelBuyRoleTips::ShowQuestion(bool withPrice) {
    SetActiveIfAny(showInfoTF, false);
    SetActiveIfAny(buyWord, true);
    SetActiveIfAny(buyNum, withPrice);
    SetActiveIfAny(buyTX, !withPrice);
}

void PanelBuyRoleTips::ShowPriceFace() {
    const CostDatas& price = roleCost.buyRoleCost;
    // A money price comes from the pay configuration, not from costNum. The button takes it as a
    // whole number, while the question prints it unconverted.
    if (price.costType == PayTypeEnum::RMB) {
        const LPayItem* option =
            PaymentConfig::GetPayConfigItem(static_cast<int>(price.buyItemId), 1, DealPayReason::购买, true);
        const float yuan = option ? option->priceInRMB : 0;
        btnBuy->setShowBtn(PayTypeEnum::RMB, ToInt(yuan));
        buyWord->SetText(
            fmt::format("是否花费{}{}购买？", yuan, Constant::getObjStr(static_cast<int>(price.costType))));
        return;
    }
    btnBuy->setShowBtn(price.costType, price.costNum);
    buyWord->SetText(
        fmt::format("是否花费{}{}购买？", price.costNum, Constant::getObjStr(static_cast<int>(price.costType))));
}

// The pack counts as owned only when both halves are; with just one of them it can still be
// bought.
bool PanelBuyRoleTips::IsOwned() const {
    if (roleType == RoleType::Gift) {
        return GameDataSave::BeHas(RoleType::T_Tank, Data::XunKaiSaiCheID) &&
               GameDataSave::BeHas(RoleType::T_Plane, Data::XunKaiFeiJiID);
    }
    return GameDataSave::BeHas(roleType, roleI);
}

void PanelBuyRoleTips::BtnBuy() {
    // The shop may have been opened over this, and have sold the role already.
    if (IsOwned()) {
        exitPanel();
    } else if (roleType == RoleType::Gift) {
        BuyGift();
    } else if (beBuyUseDebris) {
        BuyWithDebris();
    } else if (roleCost.buyRoleCost.costType == PayTypeEnum::RMB && IsSpecialUser()) {
        // This panel stays open beneath the sale and closes only through the callback passed to
        // it.
        PanelTryUseRole::OpenPanel(roleType, roleI, true, false, Guarded([this] { exitPanel(); }));
    } else {
        Data::self->unLockGameRoleBuy(roleType, roleI, Guarded([this] { exitPanel(); }), [] {});
    }
}

void PanelBuyRoleTips::BuyGift() {
    const LPayItem* option = GiftOption();
    if (!option) {
        Log::Error("the pay configuration has no price for item {}", ItemID::Gift_XunKai);
        return;
    }
    const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::Gift_XunKai, 1, kGiftPage);
    // The diamonds are taken here, before either role is given. On failure nothing is granted and
    // the question stays open.
    if (!LItemManager::Instance().UseItem(Constants::DIAMOND, option->priceInDiamond, reason)) {
        PanelRMBTips::OpenPanel(Constants::DIAMOND, false);
        return;
    }
    WDebug::WLog("购买迅铠合体机甲成功");
    GameDataSave::BuyRole(RoleType::T_Tank, Data::XunKaiSaiCheID);
    GameDataSave::BuyRole(RoleType::T_Plane, Data::XunKaiFeiJiID);
    BtnBack();
}

/// The fragments were counted when the question was filled; if some have gone since, the role's other price is asked.
void PanelBuyRoleTips::BuyWithDebris() {
    const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::GetRoleItemID(roleType, roleI), 1, kNoPage);
    if (!LItemManager::Instance().UseItem(static_cast<int>(roleCost.debrisType), roleCost.costDedirsNum, reason)) {
        // The refill counts the fragments again. If 30 were needed and 20 are left, beBuyUseDebris
        // becomes false, and the next click takes a different branch of BtnBuy.
        showDetials();
        return;
    }
    GameDataSave::BuyRole(roleType, roleI);
    exitPanel();
}

void PanelBuyRoleTips::exitPanel() {
    Owner().Hide();
    // When closing destroys the panel, `self` is cleared so that nothing reaches it through the
    // old reference.
    if (DestroyClose()) {
        self = nullptr;
    }
    // Only a pause taken by ShowGift is released; a question about a single role never took one.
    if (holdsGiftPause) {
        holdsGiftPause = false;
        TimeScale::SetPause(false);
    }
}
