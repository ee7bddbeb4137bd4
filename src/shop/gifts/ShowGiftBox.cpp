/*
 * Opens the panel that belongs to a gift, and answers from one start-up setting whether offers are
 * on. It keeps no state. The path matters to one gift only: its panel gets a callback that holds
 * the path, and `Reopen` turns that into the screen to bring back.
 */
#include "shop/gifts/ShowGiftBox.h"

#include <sstream>

#include "flow/boot/InitSet.h"
#include "framework/pool/Pool.h"
#include "hud/GamePanel.h"
#include "hud/results/PanelGameFail.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "menus/main/PanelMainMenu.h"
#include "shop/gifts/PanelGiftJqr.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/PanelGiftRole2WD.h"
#include "shop/gifts/PanelGiftZqLW.h"
#include "shop/rewards/PanelVip.h"
#include "shop/rewards/PanelVip_Diamond.h"
#include "shop/rewards/PanelVip_Gold.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/Data.h"

namespace {

bool AreOffersForced() {
    // Before the start-up settings exist the answer is no.
    return InitSet::self && InitSet::self->popUpPayment;
}

void OfferRole(RoleType roleType, int roleI) {
    PanelTryUseRole::OpenPanel(roleType, roleI, true, false, {});
}

void Reopen(GiftBoxPathEnum path) {
    // There is no default branch, so a value outside the enum reopens nothing.
    switch (path) {
        case GiftBoxPathEnum::Path_LoginClose:
            return PanelMainMenu::OpenPanel(true);
        case GiftBoxPathEnum::Path_SelectTank:
            return PanelSelectTank::OpenPanel(false, false, false, true);
        case GiftBoxPathEnum::Path_SelectPlane:
            return PanelSelectPlane::OpenPanel(false, false, false, true);
        case GiftBoxPathEnum::Path_SelectChapter:
            return PanelSelectChapter::OpenPanel(true);
        case GiftBoxPathEnum::Path_Settle:
            // This path shows two hidden objects again before it opens its panel. Neither `self`
            // is tested, so both the game panel and the game data must exist by then.
            GamePanel::self->Owner().Show();
            Data::self->uiPool->Owner().Show();
            return PanelGameFail::OpenPanel(true);
    }
}

}  // namespace

std::optional<List<int>> ShowGiftBox::getData(const std::string& str_data) {
    // A lone number such as "3" counts as no list, while "3_" passes and gives just 3.
    if (str_data.find('_') == std::string::npos) {
        return std::nullopt;
    }
    List<int> numbers;
    std::istringstream pieces(str_data);
    for (std::string piece; std::getline(pieces, piece, '_');) {
        // "3_2" gives 3, then 2. `std::stoi` throws on a piece that does not start with a number,
        // so "3__2", with its empty middle piece, ends in an exception.
        numbers.Add(std::stoi(piece));
    }
    return numbers;
}

bool ShowGiftBox::beShowGiftYSQBtn() {
    return AreOffersForced();
}

bool ShowGiftBox::beShowTryRoleBuy() {
    return AreOffersForced();
}

void ShowGiftBox::openGiftBox(GiftBoxEnum boxenum, GiftBoxPathEnum pathenum) {
    switch (boxenum) {
        case GiftBoxEnum::钻石VIP:
            return PanelVip_Diamond::OpenPanel(false, {});
        case GiftBoxEnum::黄金VIP:
            return PanelVip_Gold::OpenPanel(false, {});
        case GiftBoxEnum::阿朵合体:
            // The path is captured by value, so the callback can still use it after this function
            // has returned.
            return PanelGiftRole1CJ::OpenPanel(false, {}, [pathenum] { Reopen(pathenum); });
        case GiftBoxEnum::阿墨合体:
            return PanelGiftRole2WD::OpenPanel(false, {});
        case GiftBoxEnum::图哥礼物:
            return PanelGiftZqLW::OpenPanel({});
        case GiftBoxEnum::阿墨支援礼包:
            return PanelGiftJqr::OpenPanel({});
        case GiftBoxEnum::金刚阿朵:
            return OfferRole(RoleType::T_Tank, 3);
        case GiftBoxEnum::龙神机甲:
            return OfferRole(RoleType::T_Tank, 4);
        case GiftBoxEnum::飞船阿墨:
            return OfferRole(RoleType::T_Plane, 3);
        case GiftBoxEnum::电玩阿墨:
            return OfferRole(RoleType::T_Plane, 4);
        case GiftBoxEnum::双会员界面:
            return PanelVip::OpenPanel(false);
        case GiftBoxEnum::包月礼包:
            // This gift and the next two are opened by name, so the compiler cannot catch a
            // misspelt one.
            return UiMgr::self->OpenPanel("MonthGiftPanel");
        case GiftBoxEnum::岩甲小队礼包:
            return UiMgr::self->OpenPanel("PanelGiftDino");
        case GiftBoxEnum::迅铠机甲礼包:
            return UiMgr::self->OpenPanel("PanelGifXunKai");
        // These open nothing. Listing them instead of using a default lets the compiler warn when
        // a new gift has no case.
        case GiftBoxEnum::Gift_NULL:
        case GiftBoxEnum::阿朵的开心红包:
        case GiftBoxEnum::试玩结束后推送:
            return;
    }
}
