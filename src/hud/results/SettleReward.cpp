/*
 * Works out, pays and displays the two reward rows of a result. GetRewardData or
 * GetRewardDataOnEndLess has to fill gameItems before showDetials, which reveals the rows whose
 * count is above zero. Only the chapter path adds to the item store; the endless path and the
 * display methods just read counts.
 */
#include "hud/results/SettleReward.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "flow/chapters/ChapterMgr.h"
#include "shop/rewards/PanelVip.h"
#include "state/Data.h"
#include "state/items/LItemManager.h"

REGISTER(SettleReward, Component, FIELDS(rewardItems, rewardNums, particles));

namespace {

constexpr int kGoldVipPercent = 5;
constexpr int kDiamondVipPercent = 10;
constexpr float kRowDelay = 0.15f;
constexpr float kRowStartScale = 0.01f;

struct Swell {
    float scale;
    float seconds;
};

constexpr Swell kRowBounce[] = {{1.2f, 0.2f}, {0.9f, 0.1f}, {1, 0.05f}};

int WithVipBonus(int coins) {
    // The percentages add up before they are applied, and the integer division rounds down: 130
    // coins with both VIPs give 130 + 130 * 15 / 100 = 149.
    const int percent = (PanelVip::beBuyVip1 ? kGoldVipPercent : 0) + (PanelVip::beBuyVip2 ? kDiamondVipPercent : 0);
    return coins + coins * percent / 100;
}

}  // namespace

void SettleReward::OnLoaded(const Json& source) {
    if (rewardItems.Count() != kLineCount || rewardNums.Count() != kLineCount || particles.Count() != kLineCount) {
        source.Fail("the reward needs two rows, each with a count and a sparkle");
    }
}

// Each call pays again, so call it once per result.
void SettleReward::GetRewardData() {
    const int chapterI = Data::self->selectChapterI;
    Grant(0, ItemEnum::Coin, WithVipBonus(ChapterMgr::self->getChapterRewardCoins(chapterI)));
    Grant(1, ItemEnum::Diamond, ChapterMgr::self->getChapterRewardDiamond(chapterI));
}

void SettleReward::GetRewardDataOnEndLess() {
    for (int line = 0; line < kLineCount; ++line) {
        SetCount(line, Data::self->endLessRewardItemData[line]);
    }
}

void SettleReward::SetCount(int line, int count) {
    gameItems[line].itemNum = count;
    rewardNums[line]->SetText(fmt::format("x{}", count));
}

void SettleReward::Grant(int line, ItemEnum item, int count) {
    gameItems[line].itemEnum = item;
    SetCount(line, count);
    // A zero count is still stored by SetCount, which is what keeps the row hidden later, but
    // nothing reaches the item store.
    if (count > 0) {
        LItemManager::Instance().AddItem(static_cast<int>(item), count);
    }
}

float SettleReward::showDetials() {
    // An endless run leaves the selected chapter as it was, which may be the boss challenge.
    const Data& data = *Data::self;
    // This returns before hideTransform, so the rows stay as they were.
    if (!data.endlessMode && data.selectChapterI == data.BossLevel) {
        return 0;
    }
    hideTransform();
    float delay = 0;
    for (int line = 0; line < kLineCount; ++line) {
        if (gameItems[line].itemNum > 0) {
            rewardItems[line]->SetLocalScale(kRowStartScale);
            rewardItems[line]->Show();
            Run(RevealRow(line, delay));
            // Only revealed rows take up time: two rows start at 0 and 0.15 seconds and the answer
            // is 0.3, while a single row starts at 0 whichever line it is.
            delay += kRowDelay;
        }
    }
    return delay;
}

void SettleReward::ShowPaidTwice() {
    for (int line = 0; line < kLineCount; ++line) {
        if (gameItems[line].itemNum > 0) {
            // Only the text is doubled. itemNum keeps the single count, so Coins() doesn't change
            // and a repeated call shows the same number.
            rewardNums[line]->SetText(fmt::format("x{}", 2 * gameItems[line].itemNum));
            Run(RevealRow(line, 0));
        }
    }
}

void SettleReward::hideTransform() {
    for (int line = 0; line < kLineCount; ++line) {
        rewardItems[line]->Hide();
        particles[line]->Hide();
    }
}

Routine SettleReward::RevealRow(int line, float delay) {
    co_await Data::self->GameDelayTime(delay);
    particles[line]->Show();
    for (const Swell& swell : kRowBounce) {
        const Tween tween = Tween::Scale(rewardItems[line], swell.scale, swell.seconds).SetRealTime();
        // Each swell has to end before the next begins, or two tweens would drive the same scale.
        // The whole bounce takes about 0.35 seconds.
        while (tween.IsActive()) {
            co_await NextFrame();
        }
    }
}
