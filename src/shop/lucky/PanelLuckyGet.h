#pragma once

#include "framework/ui/Panel.h"
#include "state/items/ItemID.h"

class Image;
class ShowCostBtn;
class Text;
struct RewardDatas;

/// What a treasure hunt has found: every reward is drawn and granted at once, then shown slot by slot. It then offers
/// the same hunt again.
class PanelLuckyGet : public Panel<PanelLuckyGet> {
public:
    Ref<Object> btnBack;
    Ref<Object> btnFindAgain;
    Ref<ShowCostBtn> btnAgain;
    Ref<Object> btnBackTF;  // the buttons wait for the last slot
    Ref<Object> btnAgainTF;
    Ref<Text> againCostWord;
    Ref<Text> limitNum;
    Ref<Object> particle_reward;
    List<Ref<Object>> rewardItems;  // each with a child "huode"
    List<Ref<Image>> rewardItemImg;
    List<Ref<Text>> rewardItemNum;

    int luckGetIndex = 0;  // 0 the normal hunt, 1 the special one
    int luckGetNums = 0;
    PayTypeEnum payType = PayTypeEnum::Diamond;
    int costNum = 0;
    bool canClick = false;
    bool beGetNomalRewardData = false;

    void openPanel(int index);
    void getTreasureReward(int getNum);
    void BtnAgain();
    void BtnBack() override { exitPanel(); }

    int getNomalReward();
    int getSpecialReward();

    /// The first row whose running sum of weights passes `drawn`; row 0 when none does.
    static int WalkWeights(const List<RewardDatas>& rows, int drawn);

private:
    void OnCreate() override;

    void updateLuckyLimitNum();
    int FixedRowIndex();
    void ShowReward(int slot, const RewardDatas& row, bool mayReplace);
    Routine Reveal(int slot, float delay, int round);
    void Pop(int slot, int step, int round);
    Routine Ready();

    int revealRound = 0;  // a reveal that a newer hunt has replaced stops
};
