/*
 * Pays the reward for a boss fight as the panel opens, then lets a video raise it or earn another
 * fight. Opening grants a first share and fills the pictures; after the video for the multiply
 * button, a callback grants the rest and a coroutine spins the multiplier picture before the total
 * is shown. Both grants read the row picked by `PanelBossGoal`'s fight count. The click handlers
 * share `buttonsWait`, which holds them off during the spin and on the way out.
 */
#include "hud/settle/PanelReward.h"

#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/challenge/PanelBossGoal.h"
#include "framework/ui/ClickRouter.h"
#include "hud/GamePanel.h"
#include "hud/LevelExit.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "services/ads/VideoPlayerManager.h"
#include "state/Data.h"
#include "state/items/LItemManager.h"
#include "state/tables/BossChallengeData.h"

REGISTER(PanelReward, StackedPanel,
         FIELDS(pieceSprite, scoreSprite, btnBgSprite, btnVideoChallengeAgain, btnMult, btnSure, pieceImg, scoreImg,
                textCount, pieceTemp, tweenObj),
         STATE(self, nums, MultiCount, isSetDiamondReward, isMultReplaced, startCount, buttonsWait),
         CALLS(OnClickSure, OnClickMultRewawrd, OnClickChanllengeAgain),
         CALL_AS("OpenPanel", [] { PanelReward::OpenPanel(); }));

namespace {

// A replaced reward is paid in two equal shares, one at opening and one after the video, hence the
// fixed multiplier of 2.
constexpr int kReplacedMultiple = 2;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.6f;

// Whatever is not coins counts as diamonds, so the answer only means something for a row whose
// `IsReplaced` is true.
ItemEnum CurrencyOf(const BossRewardData& row) {
    return row.replaceItem == ReplaceItem::金币 ? ItemEnum::Coin : ItemEnum::Diamond;
}

}  // namespace

void PanelReward::OnLoaded(const Json& source) {
    // These lists are indexed later without a range check: the third reward picture for currency,
    // a multiplier picture by position in `nums`, and both button faces.
    if (pieceSprite.Count() != 3 || scoreSprite.Count() != nums.Count() || btnBgSprite.Count() != 2) {
        source.Fail("needs 3 reward pictures, a multiplier picture for each of 2, 3, 5, 8, 10 and 15, and 2 faces");
    }
}

void PanelReward::OnCreate() {
    WhenClicked(btnSure->Owner(), WithClickSound([this] { OnClickSure(); }));
    WhenClicked(btnMult->Owner(), WithClickSound([this] { OnClickMultRewawrd(); }, ClickSound::Click));
    WhenClicked(btnVideoChallengeAgain->Owner(), WithClickSound([this] { OnClickChanllengeAgain(); }));
}

// The grant comes before `Init`, because it sets `isSetDiamondReward`, from which the reward
// picture is chosen. `buttonsWait` is cleared here since leaving the panel leaves it set.
void PanelReward::openPanel() {
    Owner().Show();
    buttonsWait = false;
    SetCardRewardCount();
    Init();
}

const BossRewardData& PanelReward::Row() {
    const BossChallengeData& tables = *BossChallengeData::self;
    const List<BossRewardData>& rows =
        PanelBossGoal::IsFirstRewardTable() ? tables.firstRewardDatas : tables.secondRewardDatas;
    // The count is used directly as an index, so the chosen table needs a row for each value it
    // can reach; a count of 0 takes the first row.
    return rows[PanelBossGoal::VideoChallengeCount()];
}

void PanelReward::SetCardRewardCount() {
    const BossRewardData& row = Row();
    isSetDiamondReward = row.IsReplaced();
    if (isSetDiamondReward) {
        MultiCount = kReplacedMultiple;
        GrantReplacement(row);
        SetTextCount(row.replaceCount);
    } else {
        // The dial will stop on the full number although one piece is granted now: with
        // `rewardNums` 5, one is paid here and the other 4 after the video.
        MultiCount = row.rewardNums;
        LItemManager::Instance().AddItem(static_cast<int>(row.getItemId), 1);
        SetTextCount(1);
    }
}

// The video's share does not go through here: its toast has to wait for the dial, while its grant
// does not.
void PanelReward::GrantReplacement(const BossRewardData& row) {
    LItemManager::Instance().AddItem(static_cast<int>(CurrencyOf(row)), row.replaceCount);
    ToastReplacement(row);
}

void PanelReward::ToastReplacement(const BossRewardData& row) {
    const bool isCoin = CurrencyOf(row) == ItemEnum::Coin;
    UiMgr::Toast(fmt::format("恭喜获得{}个{}", row.replaceCount, isCoin ? "金币" : "钻石"));
}

void PanelReward::Init() {
    SetReward();
    // An earlier spin leaves its final multiplier on this image, so each opening puts the starting
    // picture back.
    scoreImg->sprite = pieceTemp;
    SetChildActive(true);
    const bool hasFightLeft = PanelBossGoal::VideoChallengeCount() < Data::self->maxVideoChanllengeCount;
    btnVideoChallengeAgain->Owner().SetActive(hasFightLeft);
}

void PanelReward::SetReward() {
    const int fight = PanelBossGoal::VideoChallengeCount();
    // Fights 0, 1, 2, 3 show pictures 0, 1, 0, 1; the third picture stands for either currency.
    pieceImg->sprite = isSetDiamondReward ? pieceSprite[2] : pieceSprite[fight % 2];
}

void PanelReward::SetChildActive(bool isLive) {
    btnMult->SetInteractable(isLive);
    // The old pulse is stopped and the scale reset first; otherwise reopening would run two pulses
    // on one object, and switching off could freeze it at an in-between size.
    multTween.Kill();
    tweenObj->SetLocalScale(1);
    if (isLive) {
        multTween = Tween::Scale(tweenObj, kPulseScale, kPulseSeconds)
                        .SetLoops(Tween::kForever, LoopType::Yoyo)
                        .SetEase(Ease::InOutSine);
    }
    btnBgSprite[0]->Owner().SetActive(isLive);
    btnBgSprite[1]->Owner().SetActive(!isLive);
}

// Gives the position in `nums`, so 8 yields 3. `MultiCount` must be one of the listed values: for
// another the result is the list's length, one past the last picture.
int PanelReward::GetNumIndex() const {
    const auto found = std::find(nums.begin(), nums.end(), MultiCount);
    return static_cast<int>(found - nums.begin());
}

void PanelReward::OnClickMultRewawrd() {
    // After the video `SetChildActive(false)` keeps the button dead until the next opening, so one
    // reward is multiplied once.
    if (buttonsWait || !btnMult->interactable) {
        return;
    }
    PanelBossGoal::SendPageLog("PanelReward", "SureBtn", "Boss结算多倍奖励按钮");
    VideoPlayerManager::PlayVideoAds(VideoPosition::关卡结算双倍奖励, Guarded([this] {
                                         SetCradMultReward();
                                         SetChildActive(false);
                                         // Set before the routine starts, because the routine
                                         // itself clears it when the dial stops.
                                         buttonsWait = true;
                                         Run(SetTween(GetNumIndex()));
                                     }));
}

Routine PanelReward::SetTween(int k) {
    // One picture a frame. With `k` 3, `startCount` 54 and six pictures, `i` ends at 57 and 57 % 6
    // is 3, so the dial runs onto its target without a jump.
    for (int i = 0; i <= k + startCount; ++i) {
        scoreImg->sprite = scoreSprite[i % scoreSprite.Count()];
        co_await NextFrame();
    }
    // Sets the target outright, so the stop is right even if `startCount` is no multiple of the
    // picture count.
    scoreImg->sprite = scoreSprite[k];
    buttonsWait = false;
    ShowMultReward();
}

// The rest of the reward is given as the video ends and shown when the dial stops: given only then, a game that
// ended while the dial turned had taken the video and given nothing for it.
void PanelReward::SetCradMultReward() {
    const BossRewardData& row = Row();
    // Asked afresh instead of reusing `isSetDiamondReward`, since the answer may differ from the
    // one at opening; `ShowMultReward` needs both to work out the total.
    isMultReplaced = row.IsReplaced();
    if (isMultReplaced) {
        LItemManager::Instance().AddItem(static_cast<int>(CurrencyOf(row)), row.replaceCount);
    } else {
        // One piece was already granted at opening.
        LItemManager::Instance().AddItem(static_cast<int>(row.getItemId), row.rewardNums - 1);
    }
}

void PanelReward::ShowMultReward() {
    const BossRewardData& row = Row();
    // For currency the toast names the video's share and the text the total: with `replaceCount`
    // 50, the toast says 50 and the text reads x100 if the first share was currency too, otherwise
    // x50.
    if (isMultReplaced) {
        ToastReplacement(row);
        // A fight whose fragment was paid first has been paid the currency once only.
        SetTextCount(isSetDiamondReward ? kReplacedMultiple * row.replaceCount : row.replaceCount);
    } else {
        UiMgr::Toast(fmt::format("恭喜获得{}个碎片", row.rewardNums));
        SetTextCount(row.rewardNums);
    }
}

void PanelReward::SetTextCount(int count) {
    textCount->SetText(fmt::format("x{}", count));
}

// Grants nothing, as the reward was paid on opening. The panel itself stays until the exit routine
// calls `exitPanel`.
void PanelReward::OnClickSure() {
    if (buttonsWait) {
        return;
    }
    PanelBossGoal::SendPageLog("PanelReward", "SureBtn", "Boss结算确认按钮");
    buttonsWait = true;  // nothing more is taken on the way out
    GamePanel::ClosePanel();
    Run(LevelExit::StartGoBackCapter([this] { exitPanel(); }));
}

void PanelReward::OnClickChanllengeAgain() {
    if (buttonsWait) {
        return;
    }
    PanelBossGoal::SendPageLog("PanelReward", "ChanllengeAgainBtn", "Boss结算再次挑战");
    VideoPlayerManager::PlayVideoAds(VideoPosition::关卡结算双倍奖励, Guarded([this] {
                                         btnVideoChallengeAgain->Owner().Hide();
                                         // Written before the exit starts, so the chance is
                                         // already stored when the second callback below opens
                                         // `PanelBossGoal`.
                                         Store::SetInt(PanelBossGoal::kVideoChanceKey, 1);
                                         UiMgr::Toast("获得挑战次数");
                                         buttonsWait = true;
                                         GamePanel::ClosePanel();
                                         Run(LevelExit::StartGoBackCapter([this] { exitPanel(); },
                                                                          [] {
                                                                              PanelSelectChapter::OpenPanel(false);
                                                                              PanelBossGoal::OpenPanel();
                                                                          },
                                                                          true));
                                     }));
}
