/*
 * Switches a button between its price faces, so that one way to pay is visible at a time. Each
 * public way in first resets the button through hideBtn and then turns on the face it needs, which
 * lets one button be reused for different prices in any order. A price row is reduced to a pay
 * type and an amount, and then takes the same path as the others.
 */
#include "shop/widgets/ShowCostBtn.h"

#include <map>

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/OptionalPart.h"
#include "framework/widgets/SpriteNumber.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/pay/PaymentConfig.h"
#include "state/tables/Constant.h"
#include "state/tables/RoleCostData.h"

REGISTER(ShowCostBtn, Component,
         FIELDS(costCoinsTF, costCoinsNum, costDiamondTF, costDiamondNum, costRMBTF, costRMBNum, costDebrisTF,
                debrisImg, costDebrisNum, UpdateImg, costVideoTF, showBuyInfo, showInfoTF, costTX),
         CALLS(hideBtn, SetCostText));

namespace {

// Whose picture a fragment shows. The two tables disagree about the first four kinds, and content allows for that.
const std::map<PayTypeEnum, Role> kPictureOfPayType = {
    {PayTypeEnum::SuiPian_RoleT_3, {RoleType::T_Tank, 2}},  {PayTypeEnum::SuiPian_RoleT_4, {RoleType::T_Tank, 3}},
    {PayTypeEnum::SuiPian_RoleP_3, {RoleType::T_Plane, 2}}, {PayTypeEnum::SuiPian_RoleP_4, {RoleType::T_Plane, 3}},
    {PayTypeEnum::迅铠机甲碎片, {RoleType::T_Tank, 5}},     {PayTypeEnum::迅铠飞机碎片, {RoleType::T_Plane, 6}},
};

// Keep this apart from the map above: the same fragment, SuiPian_RoleT_3, gives picture index 2 by
// pay type but 3 by item id.
const std::map<int, Role> kPictureOfItem = {
    {ItemID::SuiPian_RoleT_3, {RoleType::T_Tank, 3}},  {ItemID::SuiPian_RoleT_4, {RoleType::T_Tank, 4}},
    {ItemID::SuiPian_RoleT_5, {RoleType::T_Tank, 5}},  {ItemID::SuiPian_RoleP_3, {RoleType::T_Plane, 3}},
    {ItemID::SuiPian_RoleP_4, {RoleType::T_Plane, 4}}, {ItemID::SuiPian_RoleP_5, {RoleType::T_Plane, 6}},
};

// The face and its number are checked separately, so a button may have a face without an amount.
void ShowFace(Ref<Object> face, Ref<Text> amount, int costnum) {
    SetActiveIfAny(face, true);
    if (amount) {
        amount->SetText(std::to_string(costnum));
    }
}

}  // namespace

void ShowCostBtn::hideBtn() {
    for (const Ref<Object>& face : {costCoinsTF, costDiamondTF, costRMBTF, costDebrisTF, costVideoTF, showInfoTF}) {
        SetActiveIfAny(face, false);
    }
    SetActiveIfAny(costTX, false);
    // The icon and the caption come back on here because the video and details faces switch them
    // off. Without this, a reused button would stay without them.
    SetActiveIfAny(UpdateImg, true);
    SetActiveIfAny(showBuyInfo, true);
}

// A type that matches no branch leaves all the faces hidden, with just the icon and the caption.
void ShowCostBtn::setShowBtn(PayTypeEnum costtype, int costnum) {
    hideBtn();
    if (costtype == PayTypeEnum::Diamond) {
        ShowFace(costDiamondTF, costDiamondNum, costnum);
    } else if (costtype == PayTypeEnum::Coin) {
        ShowFace(costCoinsTF, costCoinsNum, costnum);
    } else if (costtype == PayTypeEnum::RMB) {
        ShowMoney(costnum);
    } else if (costtype == PayTypeEnum::视频免费) {
        ShowVideoOrCoins(costnum);
    } else if (costtype == PayTypeEnum::查看详情) {
        SetActiveIfAny(showInfoTF, true);
        SetActiveIfAny(showBuyInfo, false);
    } else if (kPictureOfPayType.contains(costtype)) {
        ShowDebris(kPictureOfPayType.at(costtype), costnum);
    }
}

void ShowCostBtn::setShowBtn(int itemId, int costnum) {
    hideBtn();
    if (itemId == ItemID::NONE) {
        ShowMoney(costnum);
    } else if (itemId == Constants::DIAMOND) {
        ShowFace(costDiamondTF, costDiamondNum, costnum);
    } else if (itemId == Constants::COIN) {
        ShowFace(costCoinsTF, costCoinsNum, costnum);
    } else if (kPictureOfItem.contains(itemId)) {
        ShowDebris(kPictureOfItem.at(itemId), costnum);
    }
}

// The configured price is looked up for real money only. For other types, or if no pay item is
// found, the row's own costNum is used.
void ShowCostBtn::setShowBtn(const CostDatas& price) {
    const LPayItem* option = nullptr;
    if (price.costType == PayTypeEnum::RMB) {
        option = PaymentConfig::GetPayConfigItem(static_cast<int>(price.buyItemId), 1, DealPayReason::购买, true);
    }
    setShowBtn(price.costType, option ? ToInt(option->priceInRMB) : price.costNum);
}

void ShowCostBtn::SetCostText(const std::string& tx) {
    hideBtn();
    if (costTX) {
        // hideBtn has just hidden the text's object, so it must be shown again before the text can
        // be seen.
        costTX->Owner().Show();
        costTX->SetText(tx);
    }
}

void ShowCostBtn::ShowMoney(int yuan) {
    SetActiveIfAny(costRMBTF, true);
    if (costRMBNum) {
        costRMBNum->setNumber(yuan);
    }
}

void ShowCostBtn::ShowDebris(Role role, int costnum) {
    ShowFace(costDebrisTF, costDebrisNum, costnum);
    if (debrisImg) {
        debrisImg->sprite = Constant::self->DebrisImgOf(role.roleType, role.roleI);
    }
}

// The choice is made at the moment of the call: a video that becomes ready later doesn't change
// the face until the price is set again. The amount matters only when coins are shown.
void ShowCostBtn::ShowVideoOrCoins(int costnum) {
    if (VideoPlayerManager::self->IsVideoReady(VideoPosition::免费升级)) {
        SetActiveIfAny(UpdateImg, false);
        SetActiveIfAny(costVideoTF, true);
    } else {
        ShowFace(costCoinsTF, costCoinsNum, costnum);
    }
}
