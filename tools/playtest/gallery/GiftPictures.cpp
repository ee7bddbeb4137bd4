/*
 * Registers the gift packs for the gallery, each opened over a hub screen or the chapter map.
 * OverHub and OverMap wrap a pack's opener: they show the screen, let the game run for a second,
 * then open the pack on top. The names given to LivePanel are the panels' own, which can differ
 * from the class names.
 */
#include "menus/chapters/PanelSelectChapter.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "playtest/Playtest.h"
#include "playtest/gallery/LivePanel.h"
#include "shop/gifts/PanelGiftJqr.h"
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/PanelGiftRole2WD.h"
#include "shop/gifts/PanelGiftYSQ.h"
#include "shop/gifts/PanelGiftZqLW.h"
#include "state/items/ItemID.h"

namespace {

/// The packs are opened over the screens that offer them, as a player meets them.
template <class Hub>
LivePanel::Opener OverHub(std::function<void()> open) {
    // Hub can be a class whose static OpenPanel takes these four flags; here it is the tank or the
    // plane screen.
    return [open](Playtest& game) {
        Hub::OpenPanel(false, false, false, true);
        game.RunFor(1);
        open();
    };
}

LivePanel::Opener OverMap(std::function<void()> open) {
    return [open](Playtest& game) {
        PanelSelectChapter::OpenPanel(true);
        game.RunFor(1);
        open();
    };
}

// For packs that are opened through UiMgr alone, so the name must be the same one that LivePanel
// gets.
void OpenByName(const char* name) {
    UiMgr::self->OpenPanel(name);
}

const LivePanel kTanks("PanelGiftRole1CJ_30",
                       OverHub<PanelSelectTank>([] { PanelGiftRole1CJ::OpenPanel(false, {}, {}); }));
const LivePanel kPlanes("PanelGiftRole2WD_30",
                        OverHub<PanelSelectPlane>([] { PanelGiftRole2WD::OpenPanel(false, {}); }));
const LivePanel kRedPacket("PanelGifYSQ_20", OverMap([] { PanelGiftYSQ::OpenPanel({}); }));
const LivePanel kBirthday("PanelGiftZqLW_0.1", OverMap([] { PanelGiftZqLW::OpenPanel({}); }));
const LivePanel kSupport("PanelGiftJqr_0.01", OverMap([] { PanelGiftJqr::OpenPanel({}); }));
const LivePanel kDino("PanelGiftDino", OverHub<PanelSelectTank>([] { OpenByName("PanelGiftDino"); }));
const LivePanel kXunKai("PanelGifXunKai", OverHub<PanelSelectTank>([] { OpenByName("PanelGifXunKai"); }));
const LivePanel kVideoGift("PanelVideoGift", OverHub<PanelSelectTank>([] { OpenByName("PanelVideoGift"); }));
// This pack is told what to offer: an item and the role type it is shown for.
const LivePanel kSpecialOffer("PanelGiftNoNormal", OverHub<PanelSelectTank>([] {
                                  PanelGiftNoNormal::OpenPanel(ItemID::Coin_150000, RoleType::T_Tank, 0, {});
                              }));

}  // namespace
