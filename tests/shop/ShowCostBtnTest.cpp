#include "shop/widgets/ShowCostBtn.h"

#include "framework/ui/UiMgr.h"
#include "framework/widgets/SpriteNumber.h"
#include "state/tables/RoleCostData.h"
#include "tests/game_support/GameTest.h"

namespace {

using ShowCostBtnTest = GameTest;

TEST_F(ShowCostBtnTest, ShowsOneFaceAtATime) {
    const Ref<Object> button = Spawn(R"({"base": "ui/cost_button"})", UiMgr::self->uiCanvas);
    ShowCostBtn& cost = *button->Get<ShowCostBtn>();
    const auto shown = [&] {
        std::string names;
        for (const char* part :
             {"Caption", "Price/Coins", "Price/Diamonds", "Price/Money", "Price/Debris", "Details"}) {
            names += button->Find(part)->IsShown() ? button->Find(part)->Name() : "";
        }
        return names;
    };
    const std::pair<PayTypeEnum, const char*> cases[] = {
        {PayTypeEnum::Diamond, "CaptionDiamonds"},
        {PayTypeEnum::查看详情, "Details"},
        {PayTypeEnum::Coin, "CaptionCoins"},
        {PayTypeEnum::Enargy, "Caption"},
        {PayTypeEnum::SuiPian_RoleT_4, "CaptionDebris"},
        {PayTypeEnum::RMB, "CaptionMoney"},
    };
    for (const auto& [type, faces] : cases) {
        cost.setShowBtn(type, 5);
        EXPECT_EQ(shown(), faces);
    }

    // Real money is priced by the pay configuration, whatever the row says.
    cost.setShowBtn(CostDatas{PayTypeEnum::RMB, ItemEnum::Role4_T, 99});
    EXPECT_EQ(cost.costRMBNum->nums, 12);
}

}  // namespace
