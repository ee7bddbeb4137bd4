/*
 * Checks the rules that decide which gift a page shows. A rule reads gift, page, chance in percent
 * and times: 3_10_100_2 shows gift 3 on page 10 for certain, twice at most. TryShow draws the
 * chance and uses up the times; HasGiftToShow doesn't draw, and both give -1 for no gift.
 */
#include "services/push/UShowGiftsBoxManager.h"
#include "tests/services/sdk/SdkTest.h"

namespace {

using testing::ElementsAre;

class PushGiftTest : public SdkTest {
protected:
    void StartWith(const std::string& rules) {
        Start(fmt::format(R"({{"host": {{"parameters": {{"ShowGiftsbox": "{}"}}}}}})", rules));
    }

    /// What each of a number of show requests answers.
    std::vector<int> Shows(int pageId, int count) {
        std::vector<int> answers;
        for (int request = 0; request < count; ++request) {
            rules.TryShow(pageId, [&](int giftType) { answers.push_back(giftType); });
        }
        return answers;
    }

    UShowGiftsBoxManager rules;
};

TEST_F(PushGiftTest, ASureRuleShowsItsGiftUpToItsTimes) {
    StartWith("3_10_100_2,4_11_0_9");
    EXPECT_EQ(rules.HasGiftToShow(10), 3);
    EXPECT_THAT(Shows(10, 3), ElementsAre(3, 3, -1));
    EXPECT_EQ(rules.HasGiftToShow(10), -1);
    // The chance plays no part here: gift 4 is reported although its chance of 0 keeps it from
    // being shown.
    EXPECT_EQ(rules.HasGiftToShow(11), 4);
    EXPECT_THAT(Shows(11, 20), testing::Each(-1));
    EXPECT_EQ(rules.HasGiftToShow(12), -1);
    EXPECT_THAT(Shows(12, 1), ElementsAre(-1));
    EXPECT_EQ(UShowGiftsBoxManager::serverData, "3_10_100_2,4_11_0_9");
}

TEST_F(PushGiftTest, APageHeedsOnlyItsFirstRule) {
    StartWith("5_10_100_1,6_10_100_5,5_10_100_2,x_7_100_1");
    // Gift 6 gets no turn on this page. Gift 5 is shown twice, the times of the third rule, which
    // names it again.
    EXPECT_THAT(Shows(10, 3), ElementsAre(5, 5, -1));
    EXPECT_EQ(rules.HasGiftToShow(7), 0);  // a field that is no number reads as 0
}

TEST_F(PushGiftTest, AChanceRuleShowsSomeTimesAndStopsAtItsTimes) {
    StartWith("8_1_50_5,9_2_50_1000");
    const std::vector<int> halves = Shows(2, 400);
    // About 200 of 400 are expected, with a standard deviation of 10, so bounds 80 away won't fail
    // by bad luck.
    EXPECT_GT(std::ranges::count(halves, 9), 120);
    EXPECT_LT(std::ranges::count(halves, 9), 280);
    const std::vector<int> answers = Shows(1, 200);
    EXPECT_EQ(std::ranges::count(answers, 8), 5);
    EXPECT_EQ(std::ranges::count(answers, -1), 195);
}

TEST_F(PushGiftTest, ABrokenRuleKeepsThoseBeforeAndAnswersNothing) {
    // Reading stops at the rule with two fields, so the one for page 12 is lost.
    StartWith("3_10_100_2,4_11,5_12_100_1");
    EXPECT_THAT(Shows(10, 1), testing::IsEmpty());  // the request that read them
    EXPECT_THAT(Shows(10, 1), ElementsAre(3));
    EXPECT_EQ(rules.HasGiftToShow(12), -1);
}

TEST_F(PushGiftTest, NoRulesYetMeansNoGift) {
    Start();
    EXPECT_EQ(rules.HasGiftToShow(10), -1);
    EXPECT_THAT(Shows(10, 1), ElementsAre(-1));
}

}  // namespace
