/*
 * The reward window has two faces, a row of item cells or a single sliding card, and the statics
 * set as it opens choose between them. The tests open it either way, let frames run and read back
 * what is shown. They also cover how cells are reused between lists, how the card moves under
 * pause, and how a card's rewards become the window's static item list.
 */
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "framework/time/TimeScale.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "state/collection/MyDataSup.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

class ItemRewardWindowTest : public HubTest {
protected:
    static constexpr int kCard = 1003;

    // The search includes hidden objects, so the window is found even when it is closed.
    static ItemRewardWindow& Window() {
        return *UiMgr::self->uiCanvas->GetInChildren<ItemRewardWindow>(Hidden::Include);
    }

    static bool IsOpen() { return UiMgr::self->IsPanelOpen(ItemRewardWindow::PanelName); }

    static void OpenOnCard(int cardId) {
        UiMgr::self->OpenPanel(ItemRewardWindow::PanelName, [cardId] {
            ItemRewardWindow::isShowItem = false;
            ItemRewardWindow::curCardID = cardId;
        });
    }

    // Each visible cell becomes one string of object name, count text and sprite name, such as
    // "Reward_1 X180 icons/diamond". Hidden cells are skipped, so a comparison also proves how
    // many are shown.
    static std::vector<std::string> ShownCells() {
        std::vector<std::string> cells;
        for (const ItemRewardWindow::RewardItemUI& cell : Window().rewardItemUIList) {
            if (cell.itemObj->IsShown()) {
                cells.push_back(cell.itemObj->Name() + " " + cell.itemNumUI->text + " " +
                                cell.itemPicUI->sprite.Name());
            }
        }
        return cells;
    }
};

TEST_F(ItemRewardWindowTest, TheListGrowsItsCellsAndShowsOnlyAsManyAsItHas) {
    Start();
    ItemRewardWindow::ShowItems({{2, 30000}, {1, 180}, {ItemID::Role4_T, 1}});
    RunSeconds(0.5f);
    EXPECT_THAT(ShownCells(), testing::ElementsAre("Reward_0 X30000 icons/coin", "Reward_1 X180 icons/diamond",
                                                   "Reward_2 X1 roles/tank3"));
    EXPECT_FALSE(Window().cardObj->IsShown());
    Tap("Close");  // the window's, which lies over all
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(ItemRewardWindow::isShowItem);

    // A shorter list hides the surplus cells but keeps them: one is shown, three still exist.
    ItemRewardWindow::ShowItems({{1, 10}});
    RunSeconds(0.5f);
    EXPECT_THAT(ShownCells(), testing::ElementsAre("Reward_0 X10 icons/diamond"));
    EXPECT_EQ(Window().rewardItemUIList.Count(), 3);
}

TEST_F(ItemRewardWindowTest, TheCardSlidesInAndOutAlsoWhileTheGameIsPaused) {
    Start();
    // The card must move although game time stands still; it starts to the right and comes to rest
    // at x = 0.
    TimeScale::SetPause(true);
    OpenOnCard(kCard);
    const Ref<Object> card = Window().cardObj;
    RunSeconds(0.05f);
    EXPECT_THAT(card->LocalPosition().x, testing::AllOf(testing::Gt(0), testing::Lt(700)));
    RunSeconds(0.5f);
    EXPECT_NEAR(card->LocalPosition().x, 0, 1e-3f);
    EXPECT_EQ(Window().cardIcon->sprite.Name(), UiMgr::self->GetCardIcon(MyDataSup::GetCardIconName(kCard)).Name());

    // Opening it again, or the back key, leaves the card as it is.
    OpenOnCard(kCard + 1);
    PressBackKey();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Window().cardIcon->sprite.Name(), UiMgr::self->GetCardIcon(MyDataSup::GetCardIconName(kCard)).Name());

    // Closing is not immediate: after 0.5 s the card is moving left and shrinking with the panel
    // still open, and by 1.1 s the panel is gone.
    Window().ClosePanel();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsOpen());
    EXPECT_LT(card->LocalPosition().x, 0);
    EXPECT_LT(card->LocalScale().x, 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen());
    TimeScale::SetPause(false);
}

TEST(ItemRewardWindowListTest, IsMadeOfACardsRewardsOnlyAndStartsAfreshEachTime) {
    // The leftover entry shows that the list is replaced and not added to.
    ItemRewardWindow::RewardItemDataList = {{9, 9}};
    ItemRewardWindow::GetRewardDatalist(List<CardDataManager::CardRward>{{2, 300}, {1, 5}});
    const auto entries = [] {
        std::vector<std::pair<int, int>> read;
        for (const ItemRewardWindow::GetRewardItem& entry : ItemRewardWindow::RewardItemDataList) {
            read.emplace_back(entry.rewardItemID, entry.rewardItneCount);
        }
        return read;
    };
    EXPECT_THAT(entries(), testing::ElementsAre(std::pair(2, 300), std::pair(1, 5)));
    ItemRewardWindow::GetRewardDatalist(List<ItemRewardWindow::GetRewardItem>{{2, 300}});
    EXPECT_THAT(entries(), testing::IsEmpty());
}

}  // namespace
