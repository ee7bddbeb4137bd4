/*
 * Spawns the cost button on the UI canvas and checks which price face, number and fragment picture
 * setShowBtn brings up. Each test reuses one button for a run of calls, so a face or picture
 * wrongly left over from the previous call shows up in the next check. Costs are given as a pay
 * type with an amount, as a CostDatas row or as an item id.
 */
#include "shop/widgets/ShowCostBtn.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiMgr.h"
#include "framework/widgets/SpriteNumber.h"
#include "state/tables/RoleCostData.h"
#include "tests/game_support/GameTest.h"

namespace {

using ShowCostBtnTest = GameTest;

TEST_F(ShowCostBtnTest, ShowsOneFaceAtATime) {
    const Ref<Object> button = Spawn(R"({"base": "ui/cost_button"})", UiMgr::self->uiCanvas);
    ShowCostBtn& cost = *button->Get<ShowCostBtn>();
    // Joins the names of the shown parts in list order. Name gives the last step of the path, so
    // Caption with Price/Diamonds reads CaptionDiamonds.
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

TEST_F(ShowCostBtnTest, AFragmentIsPicturedByItsPayTypeOrByItsItem) {
    const Ref<Object> button = Spawn(R"({"base": "ui/cost_button"})", UiMgr::self->uiCanvas);
    ShowCostBtn& cost = *button->Get<ShowCostBtn>();
    const auto picture = [&] { return cost.debrisImg->sprite.Name(); };
    const std::pair<PayTypeEnum, const char*> byPayType[] = {
        {PayTypeEnum::SuiPian_RoleT_4, "icons/piece:truck"},
        {PayTypeEnum::SuiPian_RoleP_4, "icons/piece:toy"},
        {PayTypeEnum::迅铠机甲碎片, "icons/piece:racer"},
        {PayTypeEnum::迅铠飞机碎片, "icons/piece:jet"},
    };
    for (const auto& [type, name] : byPayType) {
        cost.setShowBtn(type, 20);
        EXPECT_EQ(picture(), name);
        EXPECT_EQ(cost.costDebrisNum->text, "20");
    }
    // Pay types and item ids are not interchangeable: pay type SuiPian_RoleT_4 shows the truck,
    // while the item id of the same name shows the mech.
    const std::pair<int, const char*> byItem[] = {
        {ItemID::SuiPian_RoleT_3, "icons/piece:truck"}, {ItemID::SuiPian_RoleT_4, "icons/piece:mech"},
        {ItemID::SuiPian_RoleT_5, "icons/piece:racer"}, {ItemID::SuiPian_RoleP_3, "icons/piece:toy"},
        {ItemID::SuiPian_RoleP_4, "icons/piece:star"},  {ItemID::SuiPian_RoleP_5, "icons/piece:jet"},
    };
    for (const auto& [item, name] : byItem) {
        cost.setShowBtn(item, 30);
        EXPECT_EQ(picture(), name) << item;
    }
    // An item that is no fragment must hide the fragment face, which the calls above were using.
    cost.setShowBtn(ItemID::Role1_T, 30);
    EXPECT_FALSE(button->Find("Price/Debris")->IsShown());
}

}  // namespace
