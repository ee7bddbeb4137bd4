#pragma once

#include "engine/scene/Component.h"
#include "state/items/ItemID.h"
#include "state/tables/RewardDatas.h"

/// The price of one kind of treasure hunt, and how many rewards it finds.
struct CostLuckyDatas {
    PayTypeEnum payType = PayTypeEnum::Diamond;
    int findNums = 1;
    int costNums = 0;
};

/// The treasure hunts' prices and reward tables. It is made with the menus, and outlives them.
class LuckyData : public Component {
public:
    static constexpr int kNormal = 0;
    static constexpr int kSpecial = 1;

    static inline Ref<LuckyData> self;

    List<CostLuckyDatas> costLuckyDatas;  // the normal hunt, then the special one
    List<RewardDatas> nomalRewardDatas;
    List<RewardDatas> specialRewardDatas;
    List<RewardDatas> fixRewardDatas;  // two rows, used in turn

    const CostLuckyDatas& CostOf(int index) const { return costLuckyDatas[index == kNormal ? kNormal : kSpecial]; }

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
};
