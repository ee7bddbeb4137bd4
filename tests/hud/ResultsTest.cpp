#include <set>
#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"
#include "flow/boot/InitSet.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/EndLessModeMgr.h"
#include "flow/teach/PanelTeach.h"
#include "flow/teach/TeachMgr.h"
#include "framework/time/TimeScale.h"
#include "framework/widgets/SpriteNumber.h"
#include "hud/GamePanel.h"
#include "hud/relive/PanelGameRelive.h"
#include "hud/results/PanelEndLessSettle.h"
#include "hud/results/PanelGameFail.h"
#include "hud/results/PanelGameSuccess.h"
#include "hud/results/SettleBtnContrl.h"
#include "hud/results/SettleReward.h"
#include "hud/results/SettleTarget.h"
#include "menus/chapters/PanelLevelGoalEndLess.h"
#include "menus/hubs/PanelSelectTank.h"
#include "menus/roles/PanelRepairTips.h"
#include "menus/roles/PanelUpdate.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "services/sdk/TarvelManager.h"
#include "shop/prompts/PanelRMBTips.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "shop/rewards/PanelVip.h"
#include "shop/widgets/ShowCostBtn.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"
#include "state/tables/RoleCostData.h"
#include "tests/game_support/LevelTest.h"

namespace {

constexpr int kChapter = 5;
constexpr int kCoin = Constants::COIN;
constexpr float kRevealSeconds = 4;
constexpr float kSecondsToRest = 14;  // of the screens between fights, once open

class ResultsTest : public LevelTest {
protected:
    ResultsTest() {
        // The menus that the result screens lead to stand in the garage.
        Templates::Build("garage/PanelCarport", Json());
        TeachMgr::setTeachTimes(TeachEnum::Teach_Dead_UP, -2);
        GameDataSave::AddPassChapterI(kChapter + 1, true);
        StartLevel(kChapter);
        List<LevelStarsCondition>& times = ChapterMgr::self->chaptersCtrl[kChapter].levelStarsCondition;
        times[1].conditionNum = 120;
        times[2].conditionNum = 90;
    }

    void Tap(const Ref<Object>& button) {
        ASSERT_TRUE(button->IsShown()) << button->Path();
        Input::InjectPress(UiProbe::ScreenRect(*button)->Center());
        RunFrames(3);
        Input::InjectRelease();
        RunSeconds(0.6f);
    }

    static void PressBack() {
        const UiMgr::Action action = UiMgr::self->PanelAction.Last().run;
        action();
    }

    static PanelGameSuccess& Win(float seconds) {
        Data::self->passGameUseTime = seconds;
        PanelGameSuccess::OpenPanel(false);
        return *PanelGameSuccess::self;
    }

    void WreckTank() {
        Player::self->SetDead();
        RunUntil(PanelGameRelive::bePanelActive);
        RunSeconds(0.6f);
    }

    /// Where what only decorates a screen between fights lies: its light of rays, its confetti or its rain, the lost
    /// chapter's sulking cloud, and the wrench and the alarm of a repair bay.
    static std::vector<Mat4> DecorationsOf(const Object& panel) {
        static const std::set<std::string, std::less<>> kNames{"Rays", "Cloud", "Wrench", "Alarm"};
        std::vector<Mat4> placements;
        panel.Visit(Hidden::Skip, [&](const Object& object) {
            if (kNames.contains(object.Name()) || object.Name().starts_with("Piece")) {
                placements.push_back(object.WorldMatrix());
            }
            return true;
        });
        return placements;
    }

    /// They move as the screen opens.
    void ExpectLively(const Object& panel) {
        SCOPED_TRACE(panel.Name());
        RunSeconds(0.2f);
        const std::vector<Mat4> opening = DecorationsOf(panel);
        ASSERT_FALSE(opening.empty());
        RunSeconds(0.5f);
        EXPECT_NE(DecorationsOf(panel), opening);
    }

    /// A few seconds later they stand still, the confetti or rain gone below the screen.
    void ExpectAtRest(const Object& panel) {
        SCOPED_TRACE(panel.Name());
        const std::vector<Mat4> resting = DecorationsOf(panel);
        RunSeconds(1);
        EXPECT_EQ(DecorationsOf(panel), resting);
        panel.Visit(Hidden::Skip, [&](const Object& object) {
            const std::optional<Rect> rect = UiProbe::ScreenRect(object);
            if (object.Name().starts_with("Piece") && rect) {
                EXPECT_LT(rect->max.y, 0) << object.Path() << " still falls";
            }
            return true;
        });
    }

    void ExpectToComeToRest(const Object& panel) {
        ExpectLively(panel);
        RunSeconds(kSecondsToRest);
        ExpectAtRest(panel);
    }

    void ExpectInHub() {
        RunUntil(PanelSelectTank::bePanelActive);
        EXPECT_FALSE(TimeScale::GetCurIsPause());
        EXPECT_EQ(UiMgr::self->PanelAction.Count(), 1);
    }
};

TEST_F(ResultsTest, ATimeOnTheLimitEarnsTheStarButNotTheMark) {
    struct Case {
        float seconds;
        int stars;
        int marks;
    };
    for (const Case& each : {Case{121, 1, 1}, Case{120, 2, 1}, Case{90, 3, 2}, Case{89.9f, 3, 3}}) {
        PanelGameSuccess& panel = Win(each.seconds);
        RunSeconds(kRevealSeconds);
        EXPECT_EQ(Data::self->chapterStars[kChapter], each.stars) << each.seconds;
        EXPECT_EQ(std::ranges::count_if(panel.settleTarget->targetGet, [](auto mark) { return mark->IsShown(); }),
                  each.marks)
            << each.seconds;
        panel.exitPanel();
    }
}

TEST_F(ResultsTest, AWinIsPaidAndStoredAtOnceAndAWorseReplayOnlyPays) {
    ChapterMgr& chapters = *ChapterMgr::self;
    chapters.chapterRewardBaseCoins = 1234;
    chapters.chapterCoinsAddNum = 0;
    chapters.minRewardCoinsRange = 0;
    chapters.maxRewardCoinsRange = 0;
    SetItemCount(kCoin, 0);
    Win(60).exitPanel();
    EXPECT_EQ(ItemCount(kCoin), 1234);
    EXPECT_EQ(GameDataSave::GetPassChapterI(), kChapter);

    PanelVip::beBuyVip1 = true;
    PanelVip::beBuyVip2 = true;
    Win(500);
    EXPECT_EQ(ItemCount(kCoin), 1234 + 1419);
    EXPECT_EQ(GameDataSave::GetPassChapterI(), kChapter);
    Data::self->chapterStars[kChapter] = 0;
    GameDataSave::ReadChapterStars();
    EXPECT_EQ(Data::self->chapterStars[kChapter], 3);
}

TEST_F(ResultsTest, TheDoubleRewardPaysTheRowsAgainAndTheRowsSaySo) {
    ChapterMgr& chapters = *ChapterMgr::self;
    chapters.chapterRewardBaseCoins = 714;
    chapters.chapterCoinsAddNum = 0;
    chapters.minRewardCoinsRange = 0;
    chapters.maxRewardCoinsRange = 0;
    SetItemCount(kCoin, 0);
    PanelGameSuccess& panel = Win(60);
    RunSeconds(kRevealSeconds);
    const SettleReward& rows = *panel.settleReward;
    ASSERT_EQ(rows.rewardNums[0]->text, "x714");
    const std::string diamonds = rows.rewardNums[1]->text;

    panel.BtnVideoDoubleReward();
    RunSeconds(1);
    EXPECT_EQ(ItemCount(kCoin), 2 * 714);
    EXPECT_EQ(rows.rewardNums[0]->text, "x1428");
    EXPECT_EQ(rows.rewardNums[1]->text, fmt::format("x{}", 2 * rows.gameItems[1].itemNum)) << diamonds;
    EXPECT_FALSE(panel.bntDoubleVideo->IsShown());
}

TEST_F(ResultsTest, TheSuccessScreenWaitsForItsRevealAndThenLeadsToTheHub) {
    const PanelGameSuccess& panel = Win(60);
    RunSeconds(3);
    PressBack();
    EXPECT_TRUE(GamePanel::bePanelActive());
    RunSeconds(1);
    PressBack();
    EXPECT_FALSE(panel.canClick);
    ExpectInHub();
}

// As the screen comes in by stages, its board never stands empty of goals, nor its stage empty of the role.
TEST_F(ResultsTest, TheSuccessScreensBoardAndStageComeInWithWhatTheyHold) {
    const PanelGameSuccess& panel = Win(60);
    const Object& board = *panel.Owner().Find("Ground/Board");
    const Object& stage = *panel.Owner().Find("Role/Podium");
    for (float seconds = 0; seconds < kRevealSeconds; seconds += 0.1f) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(board.IsShown(), panel.settleTarget->Owner().IsShown());
        EXPECT_EQ(stage.IsShown(), panel.roleShowTF->IsShown());
        RunSeconds(0.1f);
    }
    EXPECT_TRUE(board.IsShown());
    EXPECT_TRUE(stage.IsShown());
}

TEST_F(ResultsTest, TheOfferedRoleCanBeRaisedAndThenOffersARepair) {
    TarvelManager::GetInstance().bePopRole = false;
    const PanelGameSuccess& panel = Win(60);
    RunSeconds(kRevealSeconds);
    // The first win drops a card, whose window lies over the panel.
    UiMgr::self->HidePanel(ItemRewardWindow::PanelName);
    Tap(panel.settleBtnContrl->btnUpLv);
    ASSERT_TRUE(PanelUpdate::bePanelActive());
    Data::self->UPRoleLv(RoleType::T_Plane, 0, true);
    PressBack();
    EXPECT_FALSE(panel.settleBtnContrl->btnUpLv->IsShown());
    Tap(panel.settleBtnContrl->btnRepair);
    EXPECT_TRUE(PanelRepairTips::bePanelActive());
}

TEST_F(ResultsTest, EachWreckIsPaidForInTurnThePlaneFirst) {
    const int price = RoleCostData::self->repairCost.Last().costNum;
    const int backActions = UiMgr::self->PanelAction.Count();
    SetItemCount(kCoin, 2 * price - 1);
    FollowC::self->isDead = true;
    WreckTank();
    const PanelGameRelive& offer = *PanelGameRelive::self;
    Tap(offer.btnRepair);
    EXPECT_FALSE(FollowC::self->isDead);

    Tap(offer.btnRepair);
    EXPECT_TRUE(Player::self->isDead);
    ASSERT_TRUE(PanelRMBTips::bePanelActive());
    PressBack();

    SetItemCount(kCoin, price);
    Tap(offer.btnRepair);
    RunUntil([] { return !Player::self->isDead; });
    EXPECT_EQ(ItemCount(kCoin), 0);
    EXPECT_FALSE(TimeScale::GetCurIsPause());
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
}

// The plane's wreck may open the offer while the tank is still going down: a repair of both paid for before the tank
// has gone down must not be undone by it, with its body hidden and the offer shown again for a whole tank.
TEST_F(ResultsTest, ARepairPaidForWhileTheTankIsStillGoingDownHolds) {
    SetItemCount(kCoin, RoleCostData::self->repairCost.Last().costNum * 2);
    Player::self->SetReceiveAttack(Player::self->curHp, kZero, false, HurtType::Red, 0, false);
    ASSERT_TRUE(Player::self->isDead);
    RunFrames(1);
    FollowC::self->isDead = true;
    PanelGameRelive::OpenPanel();  // as the plane's fall does when it ends
    RunSeconds(1);
    const PanelGameRelive& offer = *PanelGameRelive::self;
    Tap(offer.btnRepair);
    ASSERT_FALSE(FollowC::self->isDead);
    Tap(offer.btnRepair);
    RunSeconds(3);
    EXPECT_FALSE(PanelGameRelive::bePanelActive()) << "nothing is left to repair";
    EXPECT_FALSE(TimeScale::GetCurIsPause());
    EXPECT_FALSE(Player::self->isDead);
    EXPECT_TRUE(Player::self->MyTFBody->IsShown()) << "the tank repaired is seen";
    EXPECT_FALSE(Data::self->beBtnDisable) << "and it drives";
}

constexpr float kWidestRing = 1.6f;         // the finger's tap ring swells to this scale, as its template has it
constexpr float kLeastTapInsidePixels = 6;  // from a button's edges to the middle of the finger's ring, at least

bool Overlap(const Rect& one, const Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

bool Overlap(const Object& a, const Object& b) {
    return Overlap(*UiProbe::ScreenRect(a), *UiProbe::ScreenRect(b));
}

void AddShownGloves(const Object& root, List<Ref<Object>>& gloves) {
    for (const Ref<Object>& child : root.Children()) {
        if (child->Name() == "Glove" && child->IsShown()) {
            gloves.Add(child);
        }
        AddShownGloves(*child, gloves);
    }
}

/// What the shown lesson puts over the screen: its words and its finger.
List<Ref<Object>> LessonCovers() {
    List<Ref<Object>> covers;
    const Object& lesson = PanelTeach::self->Owner();
    for (const char* path : {"DriverTip", "PilotTip", "Driver", "Pilot"}) {
        if (const Ref<Object> words = lesson.Find(path); words && words->IsShown()) {
            covers.Add(words);
        }
    }
    AddShownGloves(lesson, covers);
    return covers;
}

/// Adds the lines of every shown text on a button, on the screen.
void AddWordsOn(const Object& button, List<Rect>& words) {
    for (const Ref<Object>& child : button.Children()) {
        const Ref<Text> text = child->Get<Text>();
        if (child->IsShown() && child->Name() != "finger(Clone)") {
            if (text && !text->text.empty()) {
                const Rect box = *UiProbe::ScreenRect(*child);
                const Vec2 half = text->Layout().size * 0.5f * box.Size().x / child->Get<RectTransform>()->Width();
                words.Add(Rect{box.Center() - half, box.Center() + half});
            }
            AddWordsOn(*child, words);
        }
    }
}

/// The ring of the finger's tap on `button`, on the screen, at that scale of its own.
Rect TapRing(const Object& button, float scale) {
    const Object& light = *button.Find("finger(Clone)/Light");
    const Rect tap = *UiProbe::ScreenRect(light);
    const Vec2 ring = tap.Size() * 0.5f * scale / light.LocalScale().x;
    return Rect{tap.Center() - ring, tap.Center() + ring};
}

/// The screen's shapes that the lessons are laid out for: 4:3, 16:9 and wider.
constexpr const char* kScreenShapes[] = {"1024x768", "1280x720", "2560x1080"};

/// Expects an object and its shown parts, such as a tip's portrait, to lie whole on the screen.
void ExpectOnTheScreen(const Object& object) {
    const Vec2 screen = Screen::Size();
    List<Ref<Object>> parts = object.Children();
    parts.Add(Ref<Object>(const_cast<Object*>(&object)));
    for (const Ref<Object>& part : parts) {
        if (const std::optional<Rect> pixels = UiProbe::ScreenRect(*part); part->IsShown() && pixels) {
            EXPECT_TRUE(pixels->min.x >= 0 && pixels->min.y >= 0 && pixels->max.x <= screen.x &&
                        pixels->max.y <= screen.y)
                << part->Path() << " leaves the screen of " << screen.x << "x" << screen.y;
        }
    }
}

/// Expects the lesson's words and finger to lie whole on the screen and leave the parts of `dialog`, its `buttons`
/// and the button that it taps in sight, and the finger's hand and the ring of its tap, at its widest, the words on
/// that button.
void ExpectInSight(const Object& dialog, std::initializer_list<const char*> parts, const Object& button,
                   std::initializer_list<const char*> buttons = {}) {
    const List<Ref<Object>> covers = LessonCovers();
    EXPECT_EQ(covers.Count(), 2);
    for (const Ref<Object>& cover : covers) {
        ExpectOnTheScreen(*cover);
        for (const char* part : parts) {
            EXPECT_FALSE(Overlap(*cover, *dialog.Find(part))) << cover->Path() << " covers " << part;
        }
        for (const char* other : buttons) {
            // The button that the lesson lifts has left the dialog for the lesson's own layer.
            if (const Ref<Object> found = dialog.Find(other)) {
                EXPECT_FALSE(Overlap(*cover, *found)) << cover->Path() << " covers " << other;
            }
        }
        if (cover->Name() != "Glove") {
            EXPECT_FALSE(Overlap(*cover, button)) << cover->Path() << " covers the button";
        }
    }
    // A player taps the middle of the ring, and he should not tap beside the button.
    const Rect hit = *UiProbe::ScreenRect(button);
    const Vec2 tap = TapRing(button, 1).Center();
    const float inside = std::min({tap.x - hit.min.x, hit.max.x - tap.x, tap.y - hit.min.y, hit.max.y - tap.y});
    EXPECT_GE(inside, kLeastTapInsidePixels) << button.Path();
    List<Rect> words;
    AddWordsOn(button, words);
    EXPECT_GT(words.Count(), 0);
    for (const Rect& lines : words) {
        EXPECT_FALSE(Overlap(TapRing(button, kWidestRing), lines)) << "the ring covers words on " << button.Path();
        EXPECT_FALSE(Overlap(*UiProbe::ScreenRect(*button.Find("finger(Clone)/Pointer/Glove")), lines));
    }
}

/// A first wreck, which the lessons explain.
class FirstWreckTest : public LevelTest {
protected:
    FirstWreckTest() {
        StartLevel(kChapter);
        InitSet::self->beCancleTeach = false;
        Player::self->SetDead();
        RunUntil(PanelGameRelive::bePanelActive);
    }
};

// The lessons on a wreck's offer lie whole on every shape of screen, and leave its title, its close button, its
// picture, its words and both its buttons in sight.
TEST_F(FirstWreckTest, TheRepairLessonsCoverNeitherTheOffersTitleNorItsPictureNorItsWords) {
    const PanelGameRelive& offer = *PanelGameRelive::self;
    for (const auto& [step, button] : {std::pair{TeachEnum::Teach_Dead_UP, offer.btnUpLv},
                                       std::pair{TeachEnum::Teach_Relive_Free, offer.btnRepair}}) {
        SCOPED_TRACE(static_cast<int>(step));
        if (!PanelTeach::bePanelActive() || PanelTeach::self->teachEnum != step) {
            ASSERT_TRUE(PanelTeach::OpenPanel(step, button, kChapter));
        }
        for (const char* shape : kScreenShapes) {
            SCOPED_TRACE(shape);
            Screen::SetMode(ScreenMode::Parse(shape));
            RunSeconds(0.5f);
            ExpectInSight(offer.Owner(), {"Card/Title", "Card/Close", "Card/Bay", "Card/Words"}, *button,
                          {"Card/Upgrade", "Card/Relive"});
        }
    }
}

// The free level-up's lesson lies whole on every shape of screen, and leaves the dialog's title, its close button,
// the role's card, the rows of what the level gives and their sum in sight, its hand the price of the full level
// beside, and the ring of its tap the word that says the level is free.
TEST_F(FirstWreckTest, TheFreeLevelUpsLessonCoversNeitherTheDialogsTitleNorItsWordOfFree) {
    ASSERT_EQ(PanelTeach::self->teachEnum, TeachEnum::Teach_Dead_UP);
    PanelGameRelive::self->BtnUpdate();
    RunSeconds(0.6f);
    ASSERT_EQ(PanelTeach::self->teachEnum, TeachEnum::Teach_FreeUp);
    const Object& dialog = PanelUpdate::self->Owner();
    const Object& button = PanelUpdate::self->btnUpLv->Owner();
    for (const char* shape : kScreenShapes) {
        SCOPED_TRACE(shape);
        Screen::SetMode(ScreenMode::Parse(shape));
        RunSeconds(0.5f);
        ExpectInSight(dialog,
                      {"Card/Title", "Card/Close", "Card/Comparison/Window", "Card/Comparison/AttackRow",
                       "Card/Comparison/WearRow", "Card/Comparison/PowerRow", "Card/MaxLevel/Price"},
                      button);
        EXPECT_FALSE(Overlap(TapRing(button, kWidestRing), *UiProbe::ScreenRect(*button.Find("Free"))));
    }
}

TEST_F(ResultsTest, ALevelBoughtForAWreckDoesNotMendIt) {
    const int level = GameDataSave::GetLevel(RoleType::T_Tank, 0);
    const int videoLevel = 4;  // its row is paid by watching a video; the purse holds only the first price
    ASSERT_EQ(RoleCostData::self->upLVCost[videoLevel].costType, PayTypeEnum::视频免费);
    SetItemCount(kCoin, RoleCostData::self->upLVCost[level].costNum);
    WreckTank();
    Tap(PanelGameRelive::self->btnUpLv);
    for (const int from : {level, videoLevel}) {
        SCOPED_TRACE(from);
        LItemManager::Instance().UpgradeItemTo(ItemID::Role1_T, from);
        Tap(PanelUpdate::self->btnUPLV);
        EXPECT_EQ(GameDataSave::GetLevel(RoleType::T_Tank, 0), from + 1);
        EXPECT_EQ(Data::self->SaveOf(RoleType::T_Tank, 0).Hp, 0);
    }

    PressBack();
    EXPECT_FALSE(PanelUpdate::bePanelActive());
    EXPECT_TRUE(PanelGameRelive::bePanelActive());
    EXPECT_TRUE(TimeScale::GetCurIsPause());
}

TEST_F(ResultsTest, GivingUpPaysNothingAndTheBackKeyCannotPauseTheWayOut) {
    const int coins = ItemCount(kCoin);
    FollowC::self->isDead = true;
    PanelGameRelive::OpenPanel();
    PressBack();
    ASSERT_TRUE(PanelGameFail::bePanelActive());
    RunSeconds(1);
    PressBack();
    PressBack();
    ExpectInHub();
    EXPECT_EQ(ItemCount(kCoin), coins);
    EXPECT_EQ(GameDataSave::GetPassChapterI(), kChapter - 1);
}

// So that a screen left open between fights is drawn only where its role moves.
TEST_F(ResultsTest, TheLightAndTheWeatherOfTheScreensBetweenFightsMoveAsTheyOpenAndThenComeToRest) {
    TarvelManager::GetInstance().bePopRole = false;
    const PanelGameSuccess& won = Win(60);
    ExpectLively(won.Owner());
    // A card dropped by the win is shown over the panel.
    UiMgr::self->OpenPanel(ItemRewardWindow::PanelName, [] {
        ItemRewardWindow::isShowItem = false;
        ItemRewardWindow::curCardID = 1001;
    });
    const Object& card = UiMgr::self->uiCanvas->GetInChildren<ItemRewardWindow>()->Owner();
    ExpectToComeToRest(card);
    ExpectAtRest(won.Owner());
    UiMgr::self->HidePanel(ItemRewardWindow::PanelName);
    Tap(won.settleBtnContrl->btnUpLv);
    ASSERT_TRUE(PanelUpdate::bePanelActive());
    ExpectToComeToRest(PanelUpdate::self->Owner());
    PressBack();
    won.Owner().Hide();

    WreckTank();
    ExpectToComeToRest(PanelGameRelive::self->Owner());
    PressBack();
    ASSERT_TRUE(PanelGameFail::bePanelActive());
    ExpectToComeToRest(PanelGameFail::self->Owner());
}

TEST_F(ResultsTest, AnEndlessRunShowsItsTotalsAlsoAfterTheBossChallengeAndLeadsToAnother) {
    Data& data = *Data::self;
    EndLessModeMgr::Instance = Player::self->Owner().Add<EndLessModeMgr>();
    EndLessModeMgr::Instance->moveDistance = 123.9f;
    data.endLessRewardItemData = {700, 0, 0};
    WreckTank();
    data.endlessMode = true;
    data.selectChapterI = data.BossLevel;
    const int coins = ItemCount(kCoin);
    Tap(PanelGameRelive::self->btnBack);
    ASSERT_TRUE(PanelEndLessSettle::bePanelActive());
    RunSeconds(kRevealSeconds);

    const PanelEndLessSettle& panel = *PanelEndLessSettle::self;
    EXPECT_EQ(panel.endLessDistance->nums, 123);
    EXPECT_EQ(panel.settleTarget->targetTexts[0]->text, "1.前进123米");
    EXPECT_TRUE(panel.settleReward->rewardItems[0]->IsShown());
    EXPECT_FALSE(panel.settleReward->rewardItems[1]->IsShown());
    EXPECT_EQ(ItemCount(kCoin), coins);

    Tap(panel.Owner().Find("WayOn/Next"));
    RunUntil(PanelLevelGoalEndLess::bePanelActive);
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

}  // namespace
