/*
 * Checks the weighted draws of the hunt and the wheel as plain functions: the tests hand them
 * small tables and chosen draw numbers, so neither the engine nor random numbers are involved.
 */
#include <gtest/gtest.h>

#include "shop/lucky/PanelLotteryModule.h"
#include "shop/lucky/PanelLuckyGet.h"
#include "state/tables/RewardDatas.h"

namespace {

List<RewardDatas> RowsWeighing(std::initializer_list<int> weights) {
    List<RewardDatas> rows;
    for (const int weight : weights) {
        RewardDatas row;
        // Only the weight is set, as the walk under test picks a row by its weight.
        row.percent = weight;
        rows.Add(row);
    }
    return rows;
}

TEST(LuckyDrawsTest, AHuntTakesTheFirstRowWhoseRunningSumPassesTheDraw) {
    // The running sums are 10, 40 and 100. A draw of 9 stays in row 0 and 10 moves on to row 1;
    // 100 passes no sum, and the walk falls back to row 0.
    const List<RewardDatas> rows = RowsWeighing({10, 30, 60});
    struct Case {
        int drawn;
        int row;
    };
    // A normal hunt draws from 1 and so gives row 0 one chance fewer; a special one draws from 0.
    for (const Case& row :
         {Case{0, 0}, Case{1, 0}, Case{9, 0}, Case{10, 1}, Case{39, 1}, Case{40, 2}, Case{99, 2}, Case{100, 0}}) {
        EXPECT_EQ(PanelLuckyGet::WalkWeights(rows, row.drawn), row.row) << "drawn " << row.drawn;
    }
}

TEST(LuckyDrawsTest, TheWheelUsesTheColumnOfItsTurnAndNeverASectorWithoutAFirstWeight) {
    List<LotteryModuleRewardItem> sectors;
    for (const auto& [first, fourth, seventh] : std::initializer_list<std::array<int, 3>>{
             {10, 50, 5}, {20, 0, 5}, {30, 0, 5}, {0, 40, 80}, {20, 9, 4}, {20, 0, 0}}) {
        sectors.Add({ItemEnum::Coin, 100, first, fourth, seventh});
    }
    struct Case {
        int turnsEver;
        int drawn;
        int sector;
    };
    // Turns 0 to 2 use the first column, 3 to 5 the second, and from 6 on the third. Sector 3
    // still adds its weight to the running sum but cannot be picked: after 3 turns the sums are
    // 50, 50, 50, 90 and 99, so a draw of 50 skips sector 3 and lands on sector 4.
    const Case cases[] = {
        {0, 1, 0},  {0, 9, 0},  {0, 10, 1}, {0, 29, 1}, {0, 30, 2}, {0, 59, 2},
        {0, 60, 4}, {2, 79, 4}, {2, 80, 5}, {2, 99, 5}, {3, 49, 0}, {3, 50, 4},  // sector 3 has no first weight
        {5, 98, 4}, {5, 99, 0},                                                  // beyond every weight
        {6, 4, 0},  {6, 15, 4}, {6, 95, 4}, {6, 99, 0},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(PanelLotteryModule::DrawSector(sectors, row.turnsEver, row.drawn), row.sector)
            << "after " << row.turnsEver << " turns, drawn " << row.drawn;
    }
}

}  // namespace
