// The card album and the partners, as a player finds them a few chapters in.
#include "menus/collection/CardInfoPanel.h"
#include "menus/collection/CardPanel2.h"
#include "menus/hubs/PanelSelectTank.h"
#include "playtest/Playtest.h"
#include "playtest/gallery/LivePanel.h"
#include "state/collection/MyDataSup.h"

namespace {

void OpenAlbum(Playtest&) {
    // Three cards in a row are owned, and the first also has its reward marked as taken.
    const int first = MyDataSup::GetCardMinID();
    for (int id = first; id < first + 3; ++id) {
        MyDataSup::SetGetCard(id);
    }
    MyDataSup::SetGetCardReward(first);
    // The panel is opened before self is used to switch it to the cards.
    PanelSelectTank::OpenPanel(false, true, false, true);
    PanelSelectTank::self->ShowCardPanel();
}

void OpenCard(Playtest& playtest) {
    OpenAlbum(playtest);
    // The card is chosen before its panel opens, and from the album, which OpenCard therefore
    // opens first.
    CardInfoPanel::curCardId = CardPanel2::CurShowCardID;
    UiMgr::self->OpenPanel(CardInfoPanel::PanelName);
}

void OpenPartners(Playtest&) {
    for (const int id : MyDataSup::GetPartnerIDList()) {
        MyDataSup::SetGetPartner(id);
    }
    // The clock moves on after the partners are got and before the panel opens, which puts 75
    // minutes between the two.
    WallClock::Set(DateTime::Now() + TimeSpan::FromMinutes(75));
    PanelSelectTank::OpenPanel(false, true, false, true);
    PanelSelectTank::self->ShowPartnerPanel();
}

const LivePanel kAlbum("CardPanel2", OpenAlbum);
const LivePanel kCard("CardInfoPanel", OpenCard);
const LivePanel kPartners("PartnerPanel", OpenPartners);

}  // namespace
