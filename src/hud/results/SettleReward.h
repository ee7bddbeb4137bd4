#pragma once

#include "engine/scene/Component.h"
#include "state/tables/RewardDatas.h"

class Text;

/// The two reward rows of a result screen. For a chapter it also works the reward out and pays it.
class SettleReward : public Component {
public:
    static constexpr int kLineCount = 2;

    List<Ref<Object>> rewardItems;
    List<Ref<Text>> rewardNums;
    List<Ref<Object>> particles;

    /// Coins, then diamonds; after an endless run, coins and fragments.
    List<GameItemData> gameItems = List<GameItemData>(kLineCount);

    /// Grants the reward of the selected chapter.
    void GetRewardData();

    /// Takes the totals of the run, which its chests have paid already.
    void GetRewardDataOnEndLess();

    /// Reveals the rows that have something to show, and answers how many seconds their starts take.
    float showDetials();
    void hideTransform();

    /// Shows each row at twice its count, once a second payout of the same reward has been granted.
    void ShowPaidTwice();

    int Coins() const { return gameItems[0].itemNum; }

private:
    void OnLoaded(const Json& source) override;

    void SetCount(int line, int count);
    void Grant(int line, ItemEnum item, int count);
    Routine RevealRow(int line, float delay);
};
