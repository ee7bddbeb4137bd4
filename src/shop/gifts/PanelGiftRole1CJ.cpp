/*
 * Sells a pack of tanks for diamonds, with a timed show that ends by bringing in the buttons.
 * openPanel shows the panel and stores the callbacks; OnOpened sets the light and the price and
 * starts PlayShow, which resets the pieces, flies three models in and schedules the rest on intro.
 * BtnBuy spends, grants and closes. Closing goes through exitPanel for a purchase and for the back
 * button alike, so exitAction runs in both cases.
 */
#include "shop/gifts/PanelGiftRole1CJ.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/results/PanelGameSuccess.h"
#include "menus/garage/PanelCarport.h"
#include "services/pay/LPayItem.h"
#include "shop/gifts/GiftPack.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"

REGISTER(PanelGiftRole1CJ, StackedPanel,
         FIELDS(btnBack, btnBuy_YG, renderLight, fireCarAni, mechaOrvoAni, jinggangOrvoAni, longshengJiJia,
                firstPartTime, secoendPartTime, titleOneDelayTime, titleTwoDelayTime, btnDelayTime, titleCJQv1,
                titleCJQv2, jijiaName, giftDiaCount),
         STATE(self, beBuyGiftCJ, beSuccessPop), CALLS(BtnBuy),
         CALL_AS("OpenPanel", [] { PanelGiftRole1CJ::OpenPanel(false, {}, {}); }),
         CALL_AS("OpenPanel", [](bool successpop) { PanelGiftRole1CJ::OpenPanel(successpop, {}, {}); }));

namespace {

// CheckBuy and BuyBack share this record, so the roles tested for ownership and the roles granted
// cannot drift apart.
constexpr GiftPack::RolePack kPack{ItemID::Gift_CJ, RoleType::T_Tank, Data::OrvuGiftCount, "beBuyGiftCJ"};

// Where the models fly in from, from their places: in canvas units, the depth becoming a shrink.
const Vec3 kFireCarFrom{70, 330, 0};
const Vec3 kMechaFrom{-400, 300, 0};
const Vec3 kJinggangFrom{340, 320, 0};

constexpr float kTitleSlide = 900;
constexpr float kTitleSeconds = 0.5f;
constexpr float kTitleTwoScale = 0.7f;
constexpr float kTitleTwoSwell = 2;
constexpr float kTitleTwoBeat = 0.8f;
constexpr float kTitleTwoBeatSeconds = 0.35f;

}  // namespace

bool PanelGiftRole1CJ::CheckBuy() {
    return GiftPack::CheckRoles(kPack, beBuyGiftCJ);
}

void PanelGiftRole1CJ::OpenPanel(bool successpop, const std::function<void()>& successAction,
                                 const std::function<void()>& exitCallBack) {
    if (FindOrCreate()) {
        self->openPanel(successpop, successAction, exitCallBack);
    }
}

void PanelGiftRole1CJ::BuyBack(bool /*buy*/) {
    GiftPack::GrantRoles(kPack, beBuyGiftCJ);
}

void PanelGiftRole1CJ::OnCreate() {
    GiftPack::RouteClicks(*this, {btnBack, btnBuy_YG}, [this](Object& clicked) { OnButtonClick(clicked); });
    payItem = GiftPack::PriceOf(ItemID::Gift_CJ);
    // The resting places are read once, before a show has moved the models; read at a later
    // opening, they could be taken in mid-flight. The order here gives the indexes that PlayShow
    // passes to BringIn: 0, 1 and 2.
    for (const Ref<Object>& model : {fireCarAni, mechaOrvoAni, jinggangOrvoAni}) {
        places.Add(model->LocalPosition());
    }
}

void PanelGiftRole1CJ::openPanel(bool successpop, std::function<void()> success, std::function<void()> exitCallBack) {
    Owner().Show();
    beSuccessPop = successpop;
    successAction = std::move(success);
    exitAction = std::move(exitCallBack);
}

void PanelGiftRole1CJ::OnOpened() {
    WDebug::WLog("是否打开了场景灯光", PanelCarport::self ? PanelCarport::self->Owner().Name() : "");
    renderLight->SetActive(!GiftPack::IsGarageShown());
    PlayShow();
    // Without a price entry the label keeps the text it had.
    if (payItem) {
        giftDiaCount->SetText(std::to_string(payItem->priceInDiamond));
    }
}

void PanelGiftRole1CJ::PlayShow() {
    jinggangOrvoAni->Hide();
    for (const Ref<Object>& model : {fireCarAni, mechaOrvoAni, jinggangOrvoAni}) {
        // A tween left from an earlier opening would go on writing the scale, so it is killed
        // before the scale is set to zero.
        Tween::KillAll(model);
        model->SetLocalScale(0);
    }
    Tween::KillAll(titleCJQv2);
    // The pulse of an earlier show can stop at any size. The entrance below ends at whatever scale
    // the title has when it starts, so 0.7 must be put back here.
    titleCJQv2->SetLocalScale(kTitleTwoScale);
    for (const Ref<Object>& part : jijiaName) {
        part->Hide();
    }
    for (const Ref<Object>& part : {btnBack, btnBuy_YG, titleCJQv1, titleCJQv2, longshengJiJia}) {
        part->Hide();
    }
    GiftPack::PlaySound(&SoundEffectMgr::E_UpLV_Down);
    BringIn(fireCarAni, 0, kFireCarFrom);
    BringIn(mechaOrvoAni, 1, kMechaFrom);
    jinggangOrvoAni->Show();
    BringIn(jinggangOrvoAni, 2, kJinggangFrom);
    // Times add up from the start of the show. With the default fields the big mecha comes at 0.6
    // + 0.2 = 0.8 seconds, the first title at 1.1, the second at 1.4 and the buttons at 1.8.
    const float titleOne = firstPartTime + secoendPartTime + titleOneDelayTime;
    const float titleTwo = titleOne + titleTwoDelayTime;
    intro.Play(*this, {{firstPartTime + secoendPartTime,
                        [this] {
                            longshengJiJia->Show();
                            GiftPack::PlaySound(&SoundEffectMgr::E_Role1_5);
                        }},
                       {titleOne, [this] { ShowTitles(); }},
                       {titleTwo,
                        [this] {
                            titleCJQv2->Show();
                            GiftPack::PlaySound(&SoundEffectMgr::E_Luckey_Get);
                            // From makes the given scale the start: the title shrinks from 0.7 + 2
                            // = 2.7 to 0.7, then swings between 0.7 and 0.8 without end.
                            Tween::Scale(titleCJQv2, kTitleTwoScale + kTitleTwoSwell, kTitleSeconds)
                                .From()
                                .SetEase(Ease::OutBack)
                                .OnComplete(Guarded([this] {
                                    Tween::Scale(titleCJQv2, kTitleTwoBeat, kTitleTwoBeatSeconds)
                                        .SetLoops(Tween::kForever, LoopType::Yoyo);
                                }));
                        }},
                       {titleTwo + btnDelayTime, [this] {
                            btnBack->Show();
                            btnBuy_YG->Show();
                        }}});
}

void PanelGiftRole1CJ::BringIn(const Ref<Object>& model, int placeI, Vec3 offset) {
    // The model is set off its place before the move starts, because the move runs from where it
    // stands. The second model, for example, begins 400 to the left and 300 up, and reaches its
    // place just as its scale reaches 1.
    const Vec3 place = places[placeI];
    model->SetLocalPosition(place + offset);
    Tween::MoveLocal(model, place, firstPartTime).SetEase(Ease::Linear);
    Tween::Scale(model, 1, firstPartTime).SetEase(Ease::Linear);
}

void PanelGiftRole1CJ::ShowTitles() {
    titleCJQv1->Show();
    // From and the relative mode together start the title 900 units to the left of its place and
    // slide it back there.
    Tween::MoveLocalX(titleCJQv1, -kTitleSlide, kTitleSeconds).From().SetRelative().SetEase(Ease::OutBack);
    for (const Ref<Object>& part : jijiaName) {
        part->Show();
    }
    GiftPack::PlaySound(&SoundEffectMgr::E_UpLV_Ani);
}

void PanelGiftRole1CJ::OnButtonClick(Object& clicked) {
    if (GiftPack::Is(clicked, btnBack)) {
        exitPanel();
    } else if (GiftPack::Is(clicked, btnBuy_YG)) {
        BtnBuy();
    }
}

void PanelGiftRole1CJ::BtnBuy() {
    // Bought meanwhile, say in the shop opened over this panel: nothing more to sell.
    if (CheckBuy()) {
        exitPanel();
        return;
    }
    // Nothing is granted or closed unless the diamonds were spent, so after a failed spend the
    // offer stays open.
    if (!GiftPack::SpendDiamonds(ItemID::Gift_CJ, payItem)) {
        return;
    }
    BuyBack(true);
    Data::self->beChangeRole1 = true;
    // Copied before closing, since exitPanel runs exitAction, and a callback that opens this panel
    // again would replace successAction. The order is fixed: the exit step first, then the success
    // step.
    const std::function<void()> success = successAction;
    exitPanel();
    GiftPack::Run(success);
}

void PanelGiftRole1CJ::exitPanel() {
    StopAllRoutines();
    Owner().Hide();
    // Reached after a purchase too, so the result screen follows the offer whichever way it is
    // closed, and opens before exitAction runs.
    if (beSuccessPop) {
        PanelGameSuccess::OpenPanel(false);
    }
    GiftPack::Run(exitAction);
}
