/*
 * Shows either a list of gained items or a single card, chosen by the static isShowItem when the
 * window is enabled. ShowItems sets that flag and the list as it opens the window; an opening that
 * leaves the flag unset shows curCardID. OnDisable clears the flag, so each item list has to be
 * asked for anew. Cells are made once and reused, and the card slides in and out by tweens that
 * ResetLook stops and undoes.
 */
#include "shop/rewards/ItemRewardWindow.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "framework/ui/UiMgr.h"
#include "state/collection/MyDataSup.h"
#include "state/items/LItemManager.h"

RECORD(ItemRewardWindow::RewardItemUI, FIELDS(itemObj, itemNumUI, itemPicUI));
RECORD(ItemRewardWindow::GetRewardItem, FIELDS(rewardItemID, rewardItneCount));
REGISTER(ItemRewardWindow, Component, FIELDS(itemObj, itemChild, cardObj, cardIcon),
         STATE(isShowItem, curCardID, RewardItemDataList, rewardItemUIList), CALLS(ClosePanel));

namespace {

constexpr int kFirstCells = 2;
constexpr int kCellsInRow = 5;
constexpr float kGridShift = 0.5f;
constexpr float kGridHeight = 290;
constexpr const char* kCellName = "Reward_";

constexpr float kCardSlideFrom = 700;
constexpr float kCardSlideSeconds = 0.5f;
const Vec3 kCardLeavesTo{-450, -250, 0};
constexpr float kCardLeaveSeconds = 1;

}  // namespace

void ItemRewardWindow::ShowItems(List<GetRewardItem> items) {
    // The callback holds items by reference, so it has to run before ShowItems returns, and
    // OnEnable needs its values in place to pick the right view.
    UiMgr::self->OpenPanel(PanelName, [&items] {
        isShowItem = true;
        RewardItemDataList = std::move(items);
    });
}

void ItemRewardWindow::OnCreate() {
    AddCells(0, kFirstCells);
}

void ItemRewardWindow::AddCells(int startPos, int count) {
    UiMgr::CreatPackage(
        *itemChild, *itemObj, startPos, count, kCellsInRow, kGridShift, kGridHeight, kCellName,
        [this](Object& cell, int) {
            rewardItemUIList.Add({&cell, cell.Find("itemCount")->Get<Text>(), cell.Find("itemIcon")->Get<Image>()});
        });
}

void ItemRewardWindow::OnEnable() {
    ResetLook();
    if (isShowItem) {
        ShowItemList();
    } else {
        ShowCard();
    }
}

void ItemRewardWindow::OnDisable() {
    ResetLook();
    isShowItem = false;
}

// A closed card ends at scale 0 and away from the centre, so without this the next one would open
// invisible. The tweens are stopped first, or they could overwrite the restored position and
// scale.
void ItemRewardWindow::ResetLook() {
    itemObj->Hide();
    cardObj->Hide();
    Tween::KillAll(cardObj);
    cardObj->SetLocalPosition(Vec3(0));
    cardObj->SetLocalScale(1);
}

void ItemRewardWindow::ShowItemList() {
    // The grid only grows. With two cells and five rewards, three are added from position 2; a
    // later list of one reuses the first cell and hides the other four.
    const int missing = RewardItemDataList.Count() - rewardItemUIList.Count();
    if (missing > 0) {
        AddCells(rewardItemUIList.Count(), missing);
    }
    itemObj->Show();
    for (int i = 0; i < rewardItemUIList.Count(); ++i) {
        const RewardItemUI& cell = rewardItemUIList[i];
        cell.itemObj->SetActive(i < RewardItemDataList.Count());
        if (i >= RewardItemDataList.Count()) {
            continue;
        }
        const GetRewardItem& entry = RewardItemDataList[i];
        const LItem* item = LItemManager::Instance().GetItem(entry.rewardItemID);
        cell.itemNumUI->SetText("X" + std::to_string(entry.rewardItneCount));
        // An id without an item still gets its cell and count, with an empty icon name.
        cell.itemPicUI->sprite = UiMgr::self->GetItemIcon(item ? item->spriteName : "");
    }
}

void ItemRewardWindow::ShowCard() {
    cardObj->Show();
    cardObj->SetLocalPosition({kCardSlideFrom, 0, 0});
    // OutBack carries the card slightly past the centre before it settles.
    Tween::MoveLocalX(cardObj, 0, kCardSlideSeconds).SetEase(Ease::OutBack).SetRealTime();
    cardIcon->sprite = UiMgr::self->GetCardIcon(MyDataSup::GetCardIconName(curCardID));
}

void ItemRewardWindow::ClosePanel() {
    PlayClickSound();
    if (isShowItem) {
        UiMgr::self->HidePanel(PanelName);
        return;
    }
    Tween::MoveLocal(cardObj, kCardLeavesTo, kCardLeaveSeconds).SetRealTime();
    // Both tweens last one second, so the window hides when the shrinking ends, with the move
    // finished too. The item list has no exit animation and hides at once.
    Tween::Scale(cardObj, 0, kCardLeaveSeconds).SetRealTime().OnComplete([] { UiMgr::self->HidePanel(PanelName); });
}
