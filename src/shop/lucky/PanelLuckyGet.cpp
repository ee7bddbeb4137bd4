/*
 * Runs the result screen of a treasure hunt, from the draw to the offer of another. openPanel
 * takes the price and hides both buttons; getTreasureReward then draws and grants the rewards
 * before the first animation has run. Each filled slot goes through Reveal and the steps of Pop,
 * and the last slot to settle starts Ready, which accepts clicks again. BtnAgain pays, counts the
 * turn and passes the same luckGetNums back to getTreasureReward. canClick stays false from the
 * draw until Ready, and revealRound separates the pops of one hunt from those of the next.
 */
#include "shop/lucky/PanelLuckyGet.h"

#include <array>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/ClickRouter.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "menus/roles/RoleButtons.h"
#include "shop/lucky/LuckyData.h"
#include "shop/lucky/LuckyTurns.h"
#include "shop/rewards/PanelLucky.h"
#include "shop/widgets/ShowCostBtn.h"
#include "state/items/LItemManager.h"
#include "state/storage/SaveDataManager.h"
#include "state/tables/Constant.h"

REGISTER(PanelLuckyGet, StackedPanel,
         FIELDS(btnBack, btnFindAgain, btnAgain, btnBackTF, btnAgainTF, againCostWord, limitNum, particle_reward,
                rewardItems, rewardItemImg, rewardItemNum),
         STATE(self, luckGetIndex, luckGetNums, payType, costNum, canClick, beGetNomalRewardData),
         CALLS(BtnAgain, exitPanel), CALL_AS("OpenPanel", [](int index) { PanelLuckyGet::OpenPanel(index); }));

namespace {

constexpr auto kFirstNormalDone = "beGetNomalRewardData";
constexpr auto kLastFixedRow = "CurFixDisbreID";
constexpr float kSlotStagger = 0.3f;     // seconds between two slots of a special hunt
constexpr float kAgainAfterBack = 0.2f;  // seconds

// A slot grows in from nothing, overshoots and settles: scale and seconds of each step.
struct PopStep {
    float scale;
    float seconds;
};
// The four steps take 0.4 seconds together, longer than the stagger of 0.3, so neighbouring slots
// overlap while they grow.
constexpr std::array<PopStep, 4> kPop = {{{1.2f, 0.2f}, {0.9f, 0.1f}, {1.05f, 0.05f}, {1.0f, 0.05f}}};
constexpr float kHidden = 0.01f;

template <class Screen>
void RefreshRoleButtons() {
    if (Screen::bePanelActive()) {
        Screen::self->roleButtons->showBtn(false);
    }
}

}  // namespace

void PanelLuckyGet::OnCreate() {
    const auto click = [this](void (PanelLuckyGet::*operation)()) {
        return Guarded([this, operation](Object&) {
            // canClick is read at the moment of the click, so a tap during the reveal does nothing
            // and makes no sound.
            if (canClick) {
                PlayClickSound();
                (this->*operation)();
            }
        });
    };
    EventTriggerListener::Get(btnBack)->onClick = click(&PanelLuckyGet::exitPanel);
    EventTriggerListener::Get(btnFindAgain)->onClick = click(&PanelLuckyGet::BtnAgain);
}

void PanelLuckyGet::openPanel(int index) {
    luckGetIndex = index;
    canClick = false;
    Owner().Show();
    btnBackTF->Hide();
    btnAgainTF->Hide();
    const CostLuckyDatas& price = LuckyData::self->CostOf(index);
    // The price is kept for as long as the panel stays open: BtnAgain charges these two values
    // without asking LuckyData again.
    payType = price.payType;
    costNum = price.costNums;
    btnAgain->setShowBtn(payType, costNum);
    particle_reward->Hide();
    againCostWord->SetText(fmt::format("{}{}", costNum, Constant::getObjStr(static_cast<int>(payType))));
    updateLuckyLimitNum();
}

void PanelLuckyGet::updateLuckyLimitNum() {
    if (luckGetIndex == LuckyData::kNormal) {
        LuckyTurns::ShowTurnsLeft(*limitNum, PanelLucky::curNomalLuckLimitNum, "今日还可普通寻宝",
                                  PanelLucky::CappedText(luckGetIndex));
    } else {
        LuckyTurns::ShowTurnsLeft(*limitNum, PanelLucky::curSpeicalLuckLimitNum, "今日还可神秘夺宝",
                                  PanelLucky::CappedText(luckGetIndex));
    }
}

void PanelLuckyGet::getTreasureReward(int getNum) {
    WDebug::WLog("当前寻宝位置", getNum);
    particle_reward->Show();
    canClick = false;
    luckGetNums = getNum;
    // Raised before any new Reveal starts, so that a Pop still holding the old number returns at
    // once instead of scaling a slot that now belongs to this hunt.
    ++revealRound;
    // Clears all slots, not just the first getNum, because the hunt before may have filled more of
    // them.
    for (const Ref<Object>& slot : rewardItems) {
        Tween::KillAll(slot);
        slot->Hide();
    }
    const LuckyData& tables = *LuckyData::self;
    if (getNum == 1) {
        ShowReward(0, tables.nomalRewardDatas[getNomalReward()], false);
        Run(Reveal(0, 0, revealRound));
    } else {
        // The last slot never holds the fixed reward, and a draw past the finds leaves it out.
        const int fixedSlot = Random::Int(0, rewardItems.Count() - 1);
        // With six slots and three finds, a fixedSlot of 0 to 2 places the fixed reward, while 3
        // or 4 gives three special draws. FixedRowIndex runs only when the slot is reached, so a
        // hunt without the fixed reward leaves the alternation where it was.
        for (int slot = 0; slot < getNum; ++slot) {
            const bool isFixed = slot == fixedSlot;
            ShowReward(slot,
                       isFixed ? tables.fixRewardDatas[FixedRowIndex()] : tables.specialRewardDatas[getSpecialReward()],
                       true);
            Run(Reveal(slot, kSlotStagger * static_cast<float>(slot), revealRound));
        }
    }
    // Comes after the rewards are added, so the buttons are refreshed against the new item counts.
    RefreshRoleButtons<PanelSelectPlane>();
    RefreshRoleButtons<PanelSelectTank>();
}

// Alternates between rows 0 and 1 across hunts and saves the row just used. Nothing saved reads as
// 0, so the first call gives row 1, the next row 0, then row 1 again.
int PanelLuckyGet::FixedRowIndex() {
    const int row = SaveDataManager::ReadData<int>(kLastFixedRow, 0) == 1 ? 0 : 1;
    SaveDataManager::SaveData(kLastFixedRow, row);
    return row;
}

// Grants the reward as well as showing it. With mayReplace the row may resolve to another item,
// and the picture, the number and the grant all use that resolved one, so the player gets what the
// slot shows.
void PanelLuckyGet::ShowReward(int slot, const RewardDatas& row, bool mayReplace) {
    const GameItemData reward = mayReplace ? row.Resolve() : GameItemData{row.getItemId, row.rewardNums};
    const int itemId = static_cast<int>(reward.itemEnum);
    rewardItemImg[slot]->sprite = Constant::self->getItemImg(itemId);
    rewardItemNum[slot]->SetText(fmt::format("X{}", reward.itemNum));
    rewardItems[slot]->Show();
    LItemManager::Instance().AddItem(itemId, reward.itemNum);
}

Routine PanelLuckyGet::Reveal(int slot, float delay, int round) {
    const Ref<Object> item = rewardItems[slot];
    item->Show();
    item->Find("huode")->Hide();
    // The slot is active but tiny during its delay, and its "huode" child stays hidden until the
    // slot's turn comes.
    item->SetLocalScale(kHidden);
    co_await Seconds(delay);
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Luckey_Get);
    item->Find("huode")->Show();
    Pop(slot, 0, round);
}

// Plays one step of kPop and calls itself from the tween's completion for the next.
void PanelLuckyGet::Pop(int slot, int step, int round) {
    if (round != revealRound) {
        return;
    }
    if (step < static_cast<int>(kPop.size())) {
        const PopStep& pop = kPop[step];
        Tween::Scale(rewardItems[slot], pop.scale, pop.seconds).OnComplete(Guarded([this, slot, step, round] {
            Pop(slot, step + 1, round);
        }));
    } else if (slot + 1 == luckGetNums) {
        // Slots start in order and take equally long, so the slot at luckGetNums - 1 is the last
        // to settle.
        Run(Ready());
    }
}

Routine PanelLuckyGet::Ready() {
    canClick = true;
    btnBackTF->Show();
    co_await Seconds(kAgainAfterBack);
    btnAgainTF->Show();
}

void PanelLuckyGet::BtnAgain() {
    // The cap is checked before Spend, so a capped player is told so without being charged.
    if (PanelLucky::IsCapped(luckGetIndex)) {
        UiMgr::Toast(PanelLucky::CappedText(luckGetIndex));
        return;
    }
    // The index is added to the item id, so each kind of hunt is booked under its own id. A failed
    // payment leaves the day's count and the shown rewards untouched.
    if (!LuckyTurns::Spend(payType, costNum, ItemID::NomalTreasure + luckGetIndex)) {
        LuckyTurns::OfferMore(payType, {});
        return;
    }
    PanelLucky::AddLuckLimitNum(luckGetIndex);
    updateLuckyLimitNum();
    if (PanelLucky::self) {
        PanelLucky::self->updateLimitNum();
    }
    // The buttons are not hidden again for a repeat; canClick alone holds them back until the new
    // reveal ends.
    getTreasureReward(luckGetNums);
}

// The first normal hunt skips the draw and takes row 0. The flag is stored before returning, so
// later hunts, also after a restart, draw by weight.
int PanelLuckyGet::getNomalReward() {
    beGetNomalRewardData = Store::GetString(kFirstNormalDone, "0") == "1";
    if (!beGetNomalRewardData) {
        beGetNomalRewardData = true;
        Store::SetString(kFirstNormalDone, "1");
        return 0;
    }
    const List<RewardDatas>& rows = LuckyData::self->nomalRewardDatas;
    return WalkWeights(rows, Random::Int(1, SumOfWeights(rows)));
}

// With weights 10, 20 and 70, a draw of 9 gives row 0, since 10 > 9. A draw of 10 gives row 1,
// since 10 does not pass it and 30 does.
int PanelLuckyGet::WalkWeights(const List<RewardDatas>& rows, int drawn) {
    int sum = 0;
    for (int row = 0; row < rows.Count(); ++row) {
        sum += rows[row].percent;
        if (sum > drawn) {
            return row;
        }
    }
    return 0;
}

int PanelLuckyGet::getSpecialReward() {
    const List<RewardDatas>& rows = LuckyData::self->specialRewardDatas;
    return WalkWeights(rows, Random::Int(0, SumOfWeights(rows)));
}
