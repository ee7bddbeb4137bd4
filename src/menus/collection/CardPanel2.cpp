/*
 * Runs a ring of five slots that shows the cards around CurShowCardID. A turn changes the id,
 * rotates the slot list, redraws the one slot that changes sides and slides all five; its end
 * refreshes the view and, after a short rest, allows the next turn. isCanClick is false for that
 * span and holds off turning, jumping and closing. Rewards are paid in Grant, either at once or
 * when the video answers.
 */
#include "menus/collection/CardPanel2.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/animation/Tween.h"
#include "engine/core/Json.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "framework/ui/ClickRouter.h"
#include "menus/collection/CardInfoPanel.h"
#include "menus/collection/CardRewards.h"
#include "menus/hubs/PanelSelectTank.h"
#include "services/ads/VideoPlayerManager.h"
#include "state/items/LItemManager.h"

RECORD(CardPanel2::CardItmeUI, FIELDS(cardItemUI, cardImgUI, cardHaveTagUI, cardAllImg));

REGISTER(CardPanel2, StackedPanel,
         FIELDS(cardUI, cardMoveTime, diaCountUI, coinCountUI, rewardBtn, doubleRewardBtn, redPoint),
         STATE(CurShowCardID, isCanClick),
         CALLS(BtnArrow, BeginDrag, EndDrag, ShowCardInfo, ShowWaitingCard, GetCardReward, ClosePanel));

namespace {

constexpr int kSlots = 5;
// Slot i shows the card i - 2 places from the current one, so slots 0 to 4 hold offsets -2 to 2.
constexpr int kCentre = 2;
// Both ends share one scale, so the slot that crosses over needs no scale tween.
constexpr std::array<float, kSlots> kSlotScales{1, 1.5f, 2, 1.5f, 1};
constexpr float kEntryDistance = 10;  // from which the card that crosses over glides in
constexpr float kRestSeconds = 0.1f;  // after a turn
constexpr int kTapReach = 150;        // pixels to each side of the screen's middle
constexpr Color kUnowned{0.5f, 0.5f, 0.5f, 1};

// Counts every number from the lowest id to the highest, so the ring relies on ids without gaps.
int CardCount() {
    return MyDataSup::GetCardMaxID() - MyDataSup::GetCardMinID() + 1;
}

/// The card that many places after the current one, round the ring.
int CardAtOffset(int offset) {
    const int first = MyDataSup::GetCardMinID();
    const int count = CardCount();
    // A negative number has a negative remainder in C++, so the count is added and the remainder
    // taken again. With ids 1 to 10 and card 1 in the centre, offset -2 gives -2, then 8, then
    // card 9.
    return first + ((CardPanel2::CurShowCardID - first + offset) % count + count) % count;
}

bool HasRewardWaiting(int cardID) {
    const CardData card = MyDataSup::GetCardData(cardID);
    return card.IsGet && !card.IsGetReward;
}

}  // namespace

void CardPanel2::OnLoaded(const Json& source) {
    if (cardUI.Count() != kSlots) {
        source.Fail("the ring needs five slots");
    }
}

void CardPanel2::OnOpened() {
    WDebug::WLog("打开卡片界面");
    isCanClick = true;
    isSlider = false;
    Refresh();
    VideoPlayerManager::PlayVideoAds(VideoPosition::卡片收集界面插屏);
}

void CardPanel2::ClosePanel() {
    WDebug::WLog("卡片界面关闭界面");
    if (isCanClick) {
        PlayClickSound();
        UiMgr::self->HidePanel(PanelName);
        PanelSelectTank::OpenPanel(false, false, false, false);
    }
}

void CardPanel2::BtnArrow(bool isLeft) {
    if (!isCanClick) {
        return;
    }
    PlayClickSound();
    // Held until the rest after EndTurn is over, so that a second turn cannot take places in
    // mid-slide for resting places.
    isCanClick = false;
    rewardBtn->Hide();
    doubleRewardBtn->Hide();

    List<float> places;
    // Noted before the list is rotated: each index keeps its place, and only the slot that stands
    // there changes.
    for (const CardItmeUI& slot : cardUI) {
        places.Add(slot.cardItemUI->LocalPosition().x);
    }
    const int step = isLeft ? 1 : -1;
    CurShowCardID = CardAtOffset(step);
    // On a left turn A B C D E becomes B C D E A: A goes to the right end and the others move one
    // place left.
    std::ranges::rotate(cardUI, isLeft ? cardUI.begin() + 1 : cardUI.end() - 1);

    const int crossed = isLeft ? kSlots - 1 : 0;
    Tool::SetLocalPositionX(*cardUI[crossed].cardItemUI, places[crossed] + step * kEntryDistance);
    // The other four slots carry their cards along, so one redraw is enough until the turn ends.
    ShowSlot(crossed);
    for (int i = 0; i < kSlots; ++i) {
        const Tween move = Tween::MoveLocalX(cardUI[i].cardItemUI, places[i], cardMoveTime);
        // All slides last equally long, so the end of this one stands for the whole turn, and
        // EndTurn runs once instead of five times.
        if (i == crossed) {
            move.OnComplete(Guarded([this] { EndTurn(); }));
        } else {
            Tween::Scale(cardUI[i].cardItemUI, kSlotScales[i], cardMoveTime);
        }
    }
}

void CardPanel2::EndTurn() {
    Refresh();
    After(kRestSeconds, [this] { isCanClick = true; });
}

void CardPanel2::BeginDrag() {
    isSlider = true;
    recordMouseDownX = Input::MousePosition().x;
}

void CardPanel2::EndDrag() {
    isSlider = false;
    // Pressing at 600 and letting go at 400 gives 200, a leftward drag that brings the next card.
    // A difference of 0 turns nothing.
    const float leftwards = recordMouseDownX - Input::MousePosition().x;
    if (leftwards != 0) {
        BtnArrow(leftwards > 0);
    }
}

void CardPanel2::ShowCardInfo() {
    const int middle = Tool::GetScreen(false) / 2;
    if (isSlider || std::abs(Input::MousePosition().x - middle) > kTapReach) {
        return;
    }
    UiMgr::self->OpenPanel(CardInfoPanel::PanelName, [] { CardInfoPanel::curCardId = CurShowCardID; });
}

void CardPanel2::ShowWaitingCard() {
    if (!isCanClick) {
        return;
    }
    PlayClickSound();
    // The next one after the centre, round the ring, so that each press brings another while several wait.
    for (int offset = 1; offset <= CardCount(); ++offset) {
        // The last offset is a full round, which tests the centre card itself.
        if (HasRewardWaiting(CardAtOffset(offset))) {
            CurShowCardID = CardAtOffset(offset);
            Refresh();
            return;
        }
    }
    UiMgr::Toast("没有待领取的卡片奖励");
}

void CardPanel2::GetCardReward(bool isDouble) {
    PlayClickSound();
    // The ring may have turned by the time the video answers.
    const int cardID = CurShowCardID;
    if (isDouble) {
        VideoPlayerManager::PlayVideoAds(VideoPosition::卡片界面双倍领取,
                                         Guarded([this, cardID] { Grant(cardID, 2); }));
    } else {
        Grant(cardID, 1);
    }
}

void CardPanel2::Grant(int cardID, int factor) {
    // Tested at payment and not only when the buttons are drawn, so a repeated press or a late
    // video answer does not pay twice.
    if (!HasRewardWaiting(cardID)) {
        return;
    }
    const CardRewards rewards(cardID);
    const int diamonds = rewards.diamonds.rewardCount * factor;
    const int coins = rewards.coins.rewardCount * factor;
    LItemManager::Instance().AddItem(rewards.diamonds.rewardID, diamonds);
    LItemManager::Instance().AddItem(rewards.coins.rewardID, coins);
    // Must come before Refresh, which reads this mark to hide the buttons and show the tag.
    MyDataSup::SetGetCardReward(cardID);
    Refresh();
    UiMgr::Toast(fmt::format("恭喜获得金币+{}钻石+{}", coins, diamonds));
}

void CardPanel2::ShowSlot(int position) {
    const CardItmeUI& slot = cardUI[position];
    const CardData card = MyDataSup::GetCardData(CardAtOffset(position - kCentre));
    slot.cardImgUI->sprite = UiMgr::self->GetCardIcon(MyDataSup::GetCardIconName(card.cardID));
    // Two separate marks: the tag means that the reward was taken, full colour that the card is
    // owned.
    slot.cardHaveTagUI->SetActive(card.IsGetReward);
    for (const Ref<Image>& image : slot.cardAllImg) {
        image->color = card.IsGet ? kWhite : kUnowned;
    }
}

void CardPanel2::ShowRewards() {
    const bool isWaiting = HasRewardWaiting(CurShowCardID);
    rewardBtn->SetActive(isWaiting);
    doubleRewardBtn->SetActive(isWaiting && VideoPlayerManager::self->IsHaveVideo(VideoPosition::卡片界面双倍领取));
    const CardRewards rewards(CurShowCardID);
    diaCountUI->text = rewards.DiamondText();
    coinCountUI->text = rewards.CoinText();
    redPoint->SetActive(MyDataSup::GetNotRewardCard() != 0);
}

void CardPanel2::Refresh() {
    for (int i = 0; i < kSlots; ++i) {
        ShowSlot(i);
    }
    ShowRewards();
}
