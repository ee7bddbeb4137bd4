/*
 * Offers a pack that is free while beGiftYSQPayment is false and costs money while it is true.
 * openPanel may first turn it back to free, then InitPanelAni hides the parts, fills the slots and
 * starts Reveal, which brings the goods in one by one and ends in ShowButtons. TakeFree sets the
 * flag and replays all this with the paid goods; Paid clears it, so the next opening is free
 * again.
 */
#include "shop/gifts/PanelGiftYSQ.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/widgets/SpriteNumber.h"
#include "services/pay/LPayItem.h"
#include "shop/gifts/GiftPack.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/tables/Constant.h"

REGISTER(PanelGiftYSQ, StackedPanel,
         FIELDS(freeGetData, paymentData, priceNum, RedLibAni, btnBack, btnBuy, btnGet, itemsParentTF, itemsTF,
                itemImgs, itemNums, itemPartical, showMonthTips, normalBtnText, monthBtnText),
         STATE(self, canClick), CALLS(BtnBuy), CALL_AS("OpenPanel", [] { PanelGiftYSQ::OpenPanel({}); }));

namespace {

constexpr int kChargeId = 15;
constexpr int kCoins = 3000;
constexpr int kDiamonds = 300;
constexpr int kMostFreeResets = 1;  // resets beyond the first that chapters may bring

constexpr char kOpening[] = "readpacket";
constexpr char kIdle[] = "hongbao1";

constexpr float kFirstWait = 0.1f;
constexpr float kSlotStep = 0.2f;
constexpr float kSlotStartScale = 0.01f;

// Changes with each chapter passed: 3 gives 5, 4 gives 6. The saved mark is compared with it to
// tell whether there was progress since.
int ChapterMark() {
    return GameDataSave::GetPassChapterI() + 2;
}

}  // namespace

void PanelGiftYSQ::OpenPanel(std::function<void()> successAction) {
    if (FindOrCreate()) {
        self->openPanel(std::move(successAction));
    }
}

// The amounts come from the constants above, while the slots show paymentData, so changing what
// the pack holds touches both.
void PanelGiftYSQ::BuyBack(bool /*buy*/) {
    LItemManager::Instance().AddItem(Constants::COIN, kCoins);
    LItemManager::Instance().AddItem(Constants::DIAMOND, kDiamonds);
    Data::self->ShowUpdateUI();
    GameDataSave::BuyItem(ItemID::Gift_KX);
}

void PanelGiftYSQ::OnCreate() {
    for (const Ref<Object>& button : {btnBack, btnBuy, btnGet}) {
        EventTriggerListener::Get(button)->onClick = Guarded([this](Object& clicked) { OnButtonClick(clicked); });
    }
    payItem = GiftPack::PriceOf(ItemID::Gift_KX);
}

void PanelGiftYSQ::openPanel(std::function<void()> success) {
    Owner().Show();
    successAction = std::move(success);
    Data& data = *Data::self;
    // Turns the paid pack free again after progress. A count of 0 or 1 passes the limit and 2 does
    // not, so from 0 there are two such resets. Storing the new mark keeps a second opening in the
    // same chapter from using up another.
    if (data.beGiftYSQPayment && data.saveGetGiftYSQFree <= kMostFreeResets &&
        data.saveGiftYSQPassChapter != ChapterMark()) {
        data.saveGiftYSQPassChapter = ChapterMark();
        ++data.saveGetGiftYSQFree;
        data.beGiftYSQPayment = false;
        data.SetSaveData();
    }
    InitPanelAni();
    ShowBtnUI();
}

void PanelGiftYSQ::ShowBtnUI() {
    GiftPack::ShowMonthCaption(normalBtnText, monthBtnText, kChargeId);
}

const List<GameItemData>& PanelGiftYSQ::CurrentList() const {
    return Data::self->beGiftYSQPayment ? paymentData : freeGetData;
}

void PanelGiftYSQ::InitPanelAni() {
    // Clicks are dropped until ShowButtons sets this again at the end of the reveal.
    canClick = false;
    for (const Ref<Object>& part : {itemsParentTF, btnBack, btnBuy, btnGet}) {
        part->Hide();
    }
    RedLibAni->Play(kOpening, 0);
    ShowDetials();
    // TakeFree or a new opening can come here while an older reveal is still waiting. It has to
    // stop before the new one starts, or two would show slots and buttons at their own times.
    StopAllRoutines();
    Run(Reveal());
}

void PanelGiftYSQ::ShowDetials() {
    if (payItem) {
        priceNum->setNumber(payItem->priceInRMB);
    }
    const List<GameItemData>& goods = CurrentList();
    // Stops at the shorter list. Slots without goods are not cleared here, because Reveal hides
    // them.
    for (int slotI = 0; slotI < itemImgs.Count() && slotI < goods.Count(); ++slotI) {
        if (Constant::self) {
            itemImgs[slotI]->sprite = Constant::self->getItemImg(static_cast<int>(goods[slotI].itemEnum));
        }
        itemNums[slotI]->SetText(fmt::format("x{}", goods[slotI].itemNum));
    }
}

Routine PanelGiftYSQ::Reveal() {
    co_await Seconds(kFirstWait);
    itemsParentTF->Show();
    const List<GameItemData>& goods = CurrentList();
    float delay = 0;
    for (int slotI = 0; slotI < itemsTF.Count(); ++slotI) {
        if (slotI >= goods.Count()) {
            itemsTF[slotI]->Hide();
            continue;
        }
        itemsTF[slotI]->Show();
        itemPartical[slotI]->Hide();
        itemsTF[slotI]->SetLocalScale(kSlotStartScale);
        // Each slot waits in its own routine, so the loop sets all of them up at once. Three goods
        // appear 0, 0.2 and 0.4 seconds after the first wait, and the buttons follow at 0.6.
        Run(RevealSlot(slotI, delay));
        delay += kSlotStep;
    }
    co_await Seconds(delay);
    ShowButtons();
}

Routine PanelGiftYSQ::RevealSlot(int slotI, float delay) {
    co_await Seconds(delay);
    GiftPack::PlaySound(&SoundEffectMgr::E_Luckey_Get);
    itemPartical[slotI]->Show();
    // The callbacks hold the slot itself. It grows to 1.2, dips to 0.9 and settles at 1 in 0.35
    // seconds, longer than the 0.2 between slots, so neighbours overlap.
    const Ref<Object> slot = itemsTF[slotI];
    Tween::Scale(slot, 1.2f, 0.2f).OnComplete(Guarded([slot] {
        Tween::Scale(slot, 0.9f, 0.1f).OnComplete([slot] { Tween::Scale(slot, 1, 0.05f); });
    }));
}

void PanelGiftYSQ::ShowButtons() {
    const bool paid = Data::self->beGiftYSQPayment;
    // The free pack shows btnGet alone, without a back button.
    btnBack->SetActive(paid);
    btnBuy->SetActive(paid);
    showMonthTips->SetActive(paid);
    btnGet->SetActive(!paid);
    canClick = true;
}

void PanelGiftYSQ::Update() {
    // The opening clip gives way to the idle one when it ends; InitPanelAni starts it afresh for
    // each reveal.
    if (RedLibAni->CurrentState().HasEnded(kOpening)) {
        RedLibAni->Play(kIdle, 0);
    }
}

void PanelGiftYSQ::OnButtonClick(Object& clicked) {
    if (!canClick) {
        return;
    }
    GiftPack::PlaySound(&SoundEffectMgr::E_Btn_Back);
    if (GiftPack::Is(clicked, btnBack)) {
        exitPanel();
    } else if (GiftPack::Is(clicked, btnBuy) || GiftPack::Is(clicked, btnGet)) {
        BtnBuy();
    }
}

void PanelGiftYSQ::BtnBuy() {
    // Both buttons lead here, and the flag, not the button, decides between giving and selling.
    if (!Data::self->beGiftYSQPayment) {
        TakeFree();
        return;
    }
    GiftPack::BuyWithMoney(ItemID::Gift_KX,
                           [panel = Ref<PanelGiftYSQ>(this), success = successAction] { Paid(panel, success); });
}

void PanelGiftYSQ::TakeFree() {
    Data& data = *Data::self;
    // Set before InitPanelAni, which picks the list by this flag and so now shows the paid goods.
    // The mark stored next to it means that only a further chapter can make the pack free through
    // openPanel.
    data.beGiftYSQPayment = true;
    data.saveGiftYSQPassChapter = ChapterMark();
    for (const GameItemData& goods : freeGetData) {
        LItemManager::Instance().AddItem(static_cast<int>(goods.itemEnum), goods.itemNum);
    }
    data.SetSaveData();
    InitPanelAni();
}

// Works without the panel: the grant and the save come first, and the caller's step arrives as a
// copy, so only the closing depends on the Ref.
void PanelGiftYSQ::Paid(const Ref<PanelGiftYSQ>& panel, const std::function<void()>& success) {
    Data::self->beGiftYSQPayment = false;
    BuyBack(true);
    Data::self->SetSaveData();
    if (panel) {
        panel->exitPanel();
    }
    GiftPack::Run(success);
}
