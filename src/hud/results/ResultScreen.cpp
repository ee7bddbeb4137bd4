/*
 * Gives result screens their shared steps: offering a role, retiring lessons, leaving for the
 * menus, and bringing in goals, reward and offer by stages. PushRole stores the role in roleType
 * and roleI, and showSettlePushPay hands that pair to the models, the sort and the buttons, so it
 * can be called again to refresh all of them. On a PayoutScreen, HideStages comes first and
 * ShowOffer last, because the one clears canClick and the other sets it.
 */
#include "hud/results/ResultScreen.h"

#include "engine/reflect/Register.h"
#include "flow/teach/PanelTeach.h"
#include "flow/teach/TeachMgr.h"
#include "framework/ui/ClickRouter.h"
#include "hud/GamePanel.h"
#include "hud/results/SettleBtnContrl.h"
#include "hud/results/SettleReward.h"
#include "hud/results/SettleTarget.h"
#include "menus/garage/RoleOnShow.h"
#include "menus/garage/ShowPlanes.h"
#include "menus/garage/ShowTanks.h"
#include "menus/roles/SortCompent.h"
#include "shop/gifts/ShowGiftBox.h"
#include "shop/rewards/PanelVip.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/tables/RoleCostData.h"

REGISTER(ResultScreen, FormBase, FIELDS(settleTarget, sortCompent, settleBtnContrl, showTanks, showPlanes),
         STATE(canClick, roleType, roleI), CALLS(BtnNext, BtnVip));
REGISTER(PayoutScreen, ResultScreen, FIELDS(panel_bgTF, boardTF, settleReward, roleShowTF, btnNextTF, partilceTF));

namespace {

constexpr int kLessonFinished = -2;
constexpr int kLastFlyLessonChapter = 4;

}  // namespace

void ResultScreen::BtnVip() {
    PlayClickSound();
    OpenVip();
}

void ResultScreen::OpenVip() {
    PanelVip::OpenPanel(false);
}

void ResultScreen::PushRole(int played) {
    const Role role = Data::self->getSettlePushRole(played);
    roleType = role.roleType;
    roleI = role.roleI;
    showSettlePushPay();
}

void ResultScreen::showSettlePushPay() {
    // The swap is stored in roleI, so a later refresh starts from the role in use. That role isn't
    // tested again here: if it is owned and at the top level too, the buttons end at repair.
    if (GameDataSave::GetLevel(roleType, roleI) >= RoleCostData::self->MaxLevel) {
        roleI = Data::self->RoleInUse(roleType);
    }
    PutOnShow({roleType, roleI}, *showTanks, *showPlanes);
    sortCompent->showSort(roleType, roleI);
    settleBtnContrl->showSettleBtn(roleType, roleI);
}

void ResultScreen::ShowPushGift() {
    ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_Settle);
}

void ResultScreen::TakeFingerBack() {
    PanelTeach::SetFreeTeach(nullptr, {}, false, TeachFingerDic::F_LeftDown);
}

void ResultScreen::RetireLessons() {
    using enum TeachEnum;
    for (const TeachEnum step : {Teach_Move, Teach_Attack, Teach_Word1, Teach_SaveAnimal1}) {
        TeachMgr::setTeachTimes(step, kLessonFinished);
    }
    if (Data::self->selectChapterI == kLastFlyLessonChapter) {
        TeachMgr::setTeachTimes(Teach_FlyModelMove, kLessonFinished);
        TeachMgr::setTeachTimes(Teach_FlyMoveWord, kLessonFinished);
    }
}

void ResultScreen::Leave(LevelExit::Action openMenu) {
    canClick = false;
    GamePanel::ClosePanel();
    // exitPanel goes along as a callback, so StartGoBackCapter decides when this screen closes.
    Run(LevelExit::StartGoBackCapter([this] { exitPanel(); }, std::move(openMenu)));
}

void PayoutScreen::HideStages() {
    canClick = false;
    // ShowGoals, ShowReward and ShowOffer don't bring back panel_bgTF or btnNextTF, so a screen
    // that hides them here has to show them itself.
    panel_bgTF->Hide();
    boardTF->Hide();
    settleTarget->Owner().Hide();
    settleReward->Owner().Hide();
    btnNextTF->Hide();
    SetOfferShown(false);
}

void PayoutScreen::ShowGoals(bool endLess) {
    boardTF->Show();
    settleTarget->Owner().Show();
    // Success is passed as true, so this stage suits a won chapter or an endless run, not a lost
    // chapter.
    settleTarget->showSettleTarget(true, endLess);
}

float PayoutScreen::ShowReward() {
    settleReward->Owner().Show();
    return settleReward->showDetials();
}

void PayoutScreen::ShowOffer(int played) {
    SetOfferShown(true);
    PushRole(played);
    canClick = true;
    // The win locked the level's controls, and with them the back key, which from here on is this screen's.
    Data::self->beBtnDisable = false;
}

void PayoutScreen::SetOfferShown(bool isShown) {
    sortCompent->Owner().SetActive(isShown);
    settleBtnContrl->Owner().SetActive(isShown);
    roleShowTF->SetActive(isShown);
    partilceTF->SetActive(isShown);
}
