/*
 * Fills the monthly card's screens from the values that MonthGiftManager holds in force and passes
 * presses on. Buying and claiming go to LMonthGiftManager, while the two question panels answer a
 * callback that was stored in a static parameter before they opened. Texts are written when a
 * panel opens, is created or is enabled, so a later SelectAwards does not change a screen that is
 * already up.
 */
#include "shop/rewards/MonthPanels.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "services/sdk/TarvelManager.h"
#include "shop/rewards/MonthGiftManager.h"

REGISTER(MonthPanel, StackedPanel,
         FIELDS(btnBuy, btnGet, btnTaken, titleText, coinTotalText, diamondTotalText, yuanjiaText, moneyText, descText,
                infoText, infoHolder),
         CALLS(BuyMonthGift, GetMonthGiftReward, ClosePanel, ShowInfo));
REGISTER(MonthInfoWindow, StackedPanel, FIELDS(titleText, termsText, unsubscribeNumber, servicePhone),
         CALLS(ClosePanel));
REGISTER(MonthQuestion, StackedPanel, CALLS(BtnSure, BtnCancel, ClosePanel));
REGISTER(PanelMonthGift, MonthQuestion, FIELDS(mainText, titleText, infoText, infoHolder), CALLS(ShowInfo));
REGISTER(PanelMonthTips, MonthQuestion, FIELDS(questionText));
REGISTER(ShowMonthInfo, Component, FIELDS(chargeID, getChargeInfo, titleText, infoText), CALLS(ShowInfo));

namespace {

std::string InfoTitle(const MonthGiftManager& card) {
    return card.title + "内容说明";
}

void ShowTerms() {
    PlayClickSound();
    UiMgr::self->OpenPanel(MonthInfoWindow::kPanelName);
}

/// These panels' buttons are bound in content, to pass the click gate while a purchase waits; each sounds first.
void Close(StackedPanel& panel) {
    PlayClickSound();
    panel.exitPanel();
}

// Labels may be left unset in content; their text is then skipped. The Object references, such as
// infoHolder and the buttons, get no such test and have to be set.
void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void MonthPanel::OnOpened() {
    const MonthGiftStatusType status = LMonthGiftManager::MonthGiftStatus();
    // The three tests exclude one another, so at most one button is shown, and a status outside
    // the three hides them all. They come before the test of MonthGiftManager::self because they
    // do not need it.
    btnBuy->SetActive(status == MonthGiftStatusType::未订购);
    btnGet->SetActive(status == MonthGiftStatusType::可领取);
    btnTaken->SetActive(status == MonthGiftStatusType::已领取);
    if (!MonthGiftManager::self) {
        return;
    }
    const MonthGiftManager& card = *MonthGiftManager::self;
    SetText(titleText, card.title);
    // A total of 500 reads "X500", and a price of 15 below reads "15元".
    SetText(coinTotalText, fmt::format("X{}", card.coinTotal));
    SetText(diamondTotalText, fmt::format("X{}", card.diamondTotal));
    SetText(yuanjiaText, fmt::format("{}元", card.yuanjia));
    SetText(moneyText, fmt::format("{}元", card.money));
    // The first line takes the firstAwardCount of coins and diamonds, the second their
    // normalAwardCount. These are the same fields that OnReward pays from, so text and payout
    // agree as long as no selection happens in between.
    SetText(descText, fmt::format("1、首次订购可以领取金币X{}、钻石X{}\n2、后续订购期间每天可领取金币X{}、钻石X{}",
                                  card.coin.firstAwardCount, card.diamond.firstAwardCount, card.coin.normalAwardCount,
                                  card.diamond.normalAwardCount));
    SetText(infoText, InfoTitle(card));
    infoHolder->SetActive(MonthGiftManager::IsUnicom());
}

void MonthPanel::BuyMonthGift() {
    PlayClickSound();
    LMonthGiftManager::OnBuyMonthGiftButtonClick();
}

void MonthPanel::GetMonthGiftReward() {
    PlayClickSound();
    // Claiming makes the same call as buying, so the choice between the two is made inside
    // LMonthGiftManager and not by which button was pressed.
    LMonthGiftManager::OnBuyMonthGiftButtonClick();
}

void MonthPanel::ClosePanel() {
    Close(*this);
}

void MonthInfoWindow::ClosePanel() {
    Close(*this);
}

void MonthQuestion::ClosePanel() {
    Close(*this);
}

void MonthPanel::ShowInfo() {
    ShowTerms();
}

// The terms are written once, at creation. The first placeholder takes the number for the text
// message and the second the telephone number, so the order of the arguments matters.
void MonthInfoWindow::OnCreate() {
    if (MonthGiftManager::self) {
        SetText(titleText, MonthGiftManager::self->title);
    }
    SetText(termsText, fmt::format("1、本业务为沃商店沃玩+会员业务，如不退订，次月自动续订，自然月扣费\n"
                                   "2、如需退订，可编辑短信TD至{}，或拨打客服电话{}进行退订。\n"
                                   "3、沃玩+会员协议请详见付费页面。",
                                   unsubscribeNumber, servicePhone));
}

void PanelMonthGift::OnOpened() {
    // Set before the early return, so that the way to the terms is right even when there is no
    // MonthGiftManager to fill the texts.
    infoHolder->SetActive(MonthGiftManager::IsUnicom());
    if (!MonthGiftManager::self) {
        return;
    }
    const MonthGiftManager& card = *MonthGiftManager::self;
    // The placeholders are the card, the item given with it and the monthly price: with a money of
    // 10 the middle part reads "费用10元每月".
    SetText(mainText, fmt::format("购买{}即可获赠{}，费用{}元每月，每天可领取大量道具奖励，点击确认立即购买",
                                  card.title, giftParam.title, card.money));
    SetText(titleText, card.title);
    SetText(infoText, InfoTitle(card));
    infoHolder->SetActive(MonthGiftManager::IsUnicom());
}

void PanelMonthGift::ShowInfo() {
    ShowTerms();
}

void PanelMonthTips::OnOpened() {
    // The first name is that of the card whose purchase failed; the price and the second name
    // belong to the item first asked for.
    SetText(questionText,
            fmt::format("购买{}失败，是否花费{}元购买{}，获得更好的游戏体验？", curMonthCallBack.monthCInfo.desc,
                        curMonthCallBack.oriCInfo.money, curMonthCallBack.oriCInfo.desc));
}

void MonthQuestion::Answer(bool yes) {
    PlayClickSound();
    // The callback is moved out before anything else can run, so a second press finds it empty and
    // merely closes the panel. The panel also closes before the answer is given, so a callback
    // that opens another panel does so after this one has left.
    const ChoiceCallback answer = std::exchange(PendingAnswer(), {});
    exitPanel();
    if (answer) {
        answer(yes);
    }
}

void ShowMonthInfo::OnEnable() {
    // Asked anew at each enabling, by charge id. When the answer is no, the whole object hides
    // itself and its texts stay as they were.
    if (!TarvelManager::GetInstance().GetIsShowMonthGiftInfo(chargeID)) {
        Owner().Hide();
        return;
    }
    if (!MonthGiftManager::self) {
        return;
    }
    const MonthGiftManager& card = *MonthGiftManager::self;
    SetText(titleText, InfoTitle(card));
    // getChargeInfo stands where PanelMonthGift puts the gift's title; the sentence is otherwise
    // the same in both places.
    SetText(infoText, fmt::format("购买{}即可获赠{}，费用{}元每月，每天可领取大量道具奖励，点击确认立即购买",
                                  card.title, getChargeInfo, card.money));
}

void ShowMonthInfo::ShowInfo() {
    // The terms describe one operator's subscription, so a press does nothing under another
    // operator.
    if (MonthGiftManager::IsUnicom()) {
        ShowTerms();
    }
}
