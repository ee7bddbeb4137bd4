#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Store.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/boot/PanelLoading.h"
#include "flow/challenge/PanelBossGoal.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/widgets/PanelShowTips.h"
#include "framework/widgets/ShowWordTips.h"
#include "hud/GamePanel.h"
#include "hud/relive/PanelGameRepair.h"
#include "hud/settle/PanelReward.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "menus/hubs/PanelSelectTank.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/tables/BossChallengeData.h"
#include "state/tables/Constant.h"
#include "tests/game_support/LevelTest.h"

namespace {

constexpr int kPlanePiece = static_cast<int>(ItemEnum::迅铠飞机碎片);
constexpr int kTankPiece = static_cast<int>(ItemEnum::迅铠机甲碎片);
constexpr int kPlane = static_cast<int>(ItemEnum::迅铠飞机);
constexpr int kCoin = static_cast<int>(ItemEnum::Coin);
constexpr int kDiamond = static_cast<int>(ItemEnum::Diamond);

void SetDay(int year, int month, int day) {
    WallClock::Set(DateTime(year, month, day, 10));
}

/// The day's counts as they stand after the free fight and `videoFights` more.
void StoreFightsToday(int videoFights, bool isFirstDay = true) {
    Store::SetString(PanelBossGoal::kSameDayKey, PanelBossGoal::DayStamp());
    Store::SetInt(PanelBossGoal::kFreeUsedKey, 1);
    Store::SetInt(PanelBossGoal::kVideoCountKey, videoFights);
    Store::SetInt(PanelBossGoal::kFirstChallengeKey, 1);
    Store::SetInt(PanelBossGoal::kSecondChallengeKey, isFirstDay ? 0 : 1);
}

class BossTablesTest : public EngineTest {};

TEST_F(BossTablesTest, EveryRowStopsOnAPictureOfTheDial) {
    for (const int multiple : {2, 7}) {
        SCOPED_TRACE(multiple);
        const std::string row = fmt::format(R"({{ "getItemId": "迅铠飞机碎片", "rewardNums": {} }})", multiple);
        const std::string rows = fmt::format("[{0}, {0}, {0}, {0}, {0}]", row);
        const std::string name = fmt::format("tables{}", multiple);
        WriteContent(
            "templates/" + name + ".json",
            fmt::format(R"({{ "BossChallengeData": {{ "firstRewardDatas": {0}, "secondRewardDatas": {0} }} }})", rows));
        if (multiple == 2) {
            EXPECT_NO_THROW(Templates::Get(name));
        } else {
            EXPECT_THROW(Templates::Get(name), ContentError);
        }
    }
}

/// The door of the challenge, over the chapter screen as the map opens it.
class BossGoalTest : public GameTest {
protected:
    BossGoalTest() {
        Templates::Build("garage/PanelCarport", Json());
        SetDay(2027, 3, 5);
        // The fights that start here load a short empty road.
        WriteContent("scenes/EmptyRoad.json", R"({ "base": "level/chapter", "with": { "length": 200 } })");
        ChapterMgr::self->chaptersCtrl[Data::self->BossLevel].chapterName = "EmptyRoad";
        PanelSelectChapter::OpenPanel(false);
    }

    static PanelBossGoal& Open() {
        PanelBossGoal::OpenPanel();
        return *PanelBossGoal::self;
    }

    /// What the player can press: the start button, the video button, or only the hint.
    static std::string Offer() {
        const PanelBossGoal& panel = *PanelBossGoal::self;
        std::string offer;
        offer += panel.btnStart->IsShown() ? "start " : "";
        offer += panel.videoObj->IsShown() ? "video " : "";
        offer += panel.textHint->Owner().IsShown() ? "hint" : "";
        return offer;
    }

    /// The toasts shown or waiting.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> all;
        for (const Ref<ShowWordTips>& tip : UiMgr::self->panelShowTips->Owner().GetAllInChildren<ShowWordTips>()) {
            if (tip->Owner().IsShown()) {
                all.push_back(tip->wordTip->text);
            }
        }
        for (const std::string& word : UiMgr::self->panelShowTips->words) {
            all.push_back(word);
        }
        return all;
    }

    static bool IsLoading() { return UiMgr::self->panelLoading->Owner().IsActive(); }

    /// The name of the role that the repair panel offers to mend, or "" when it is closed.
    static std::string Repaired() {
        if (!PanelGameRepair::bePanelActive()) {
            return "";
        }
        const std::string& offer = PanelGameRepair::self->repairWord->text;
        const Data& data = *Data::self;
        const int tank = ItemID::GetRoleItemID(RoleType::T_Tank, data.curPlayerI);
        return offer.starts_with(LItemManager::Instance().GetItem(tank)->name) ? "tank" : "plane";
    }
};

TEST_F(BossGoalTest, ADayOffersTheFreeFightThenVideosUpToItsLimitThenOnlyTheHint) {
    PanelBossGoal& panel = Open();
    EXPECT_EQ(Store::GetString(PanelBossGoal::kSameDayKey), "2027-03-05");
    EXPECT_EQ(Offer(), "start ");
    EXPECT_EQ(panel.targetText->text, "击败迅铠机甲");

    panel.OnClickStartGame();
    EXPECT_EQ(Data::self->selectChapterI, Data::self->BossLevel);
    EXPECT_EQ(Store::GetInt(PanelBossGoal::kFreeUsedKey), 1);
    EXPECT_EQ(PanelBossGoal::VideoChallengeCount(), 0);
    EXPECT_FALSE(panel.Owner().IsActive());

    // The door's video has a cap of its own below the day's fights; the last comes from a reward's fight-again.
    for (int fight = 1; fight <= Data::self->maxVideoChanllengeCount; ++fight) {
        SCOPED_TRACE(fight);
        const bool isFromReward = fight == Data::self->maxVideoChanllengeCount;
        if (isFromReward) {
            Store::SetInt(PanelBossGoal::kVideoChanceKey, 1);
        }
        Open();
        if (!isFromReward) {
            EXPECT_EQ(Offer(), "video ");
            panel.OnClickVideoGetCount();
            RunSeconds(1);
        }
        EXPECT_EQ(Offer(), "start ");
        EXPECT_EQ(Store::GetInt(PanelBossGoal::kVideoChanceKey), 1);
        panel.OnClickStartGame();
        EXPECT_EQ(PanelBossGoal::VideoChallengeCount(), fight);
        EXPECT_EQ(Store::GetInt(PanelBossGoal::kVideoChanceKey), 0);
    }
    // No win is left to pay today: the reward goes with the buttons.
    Open();
    EXPECT_EQ(Offer(), "hint");
    EXPECT_FALSE(panel.rewardTitle->IsShown());
    EXPECT_FALSE(panel.rewardPieceTF->IsShown());
    EXPECT_FALSE(panel.rewardCoinsTF->IsShown());
}

TEST_F(BossGoalTest, AVideoWatchedBeforeMidnightIsAFightOfTheNextDayBesideItsFreeOne) {
    PanelBossGoal& panel = Open();
    panel.OnClickStartGame();
    WallClock::Set(DateTime(2027, 3, 5, 23, 59));
    Open();
    panel.OnClickVideoGetCount();
    RunSeconds(1);
    EXPECT_EQ(Offer(), "start ");

    WallClock::Set(DateTime(2027, 3, 6, 0, 1));
    Open();
    EXPECT_EQ(Offer(), "start ");
    // The door names what the win of the kept fight pays: the coins of the day's first video fight, the fragments
    // being had in plenty.
    SetItemCount(kTankPiece, 1000);
    SetItemCount(kPlanePiece, 1000);
    Open();
    const std::string named = panel.rewardCoinsTF->Find("Count")->Get<Text>()->text;
    panel.OnClickStartGame();
    EXPECT_EQ(named, fmt::format("金币X{}", PanelReward::Row().replaceCount));
    EXPECT_EQ(PanelBossGoal::VideoChallengeCount(), 1);
    EXPECT_EQ(Store::GetInt(PanelBossGoal::kFreeUsedKey), 0);
    Open();
    EXPECT_EQ(Offer(), "start ");
    panel.OnClickStartGame();
    EXPECT_EQ(Store::GetInt(PanelBossGoal::kFreeUsedKey), 1);
    Open();
    EXPECT_EQ(Offer(), "video ");
}

// The door names the one reward that a win of the next fight pays at once, from the row that the reward will take:
// one fragment of the row's own, or the coins in its place for a player who has its role.
TEST_F(BossGoalTest, TheDoorNamesWhatTheNextWinPays) {
    struct Case {
        const char* name;
        bool isFirstFightEver;
        bool isLaterDay;
        bool ownsPlane;
        const char* picture;
        const char* amount;
    };
    const Case cases[] = {
        {"a first fight, no plane", true, false, false, "icons/piece:jet", "碎片X1"},
        {"a first fight, the plane had", true, false, true, "icons/coin", "金币X1500"},
        {"a video fight of the first day, the plane had", false, false, true, "icons/coin", "金币X1200"},
        // From a later day on, the fragments are the tank's, whose role is not had.
        {"a later day, the plane had", false, true, true, "icons/piece:racer", "碎片X1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (!test.isFirstFightEver) {
            StoreFightsToday(0, !test.isLaterDay);
        }
        SetItemCount(kPlane, test.ownsPlane ? 1 : 0);
        const PanelBossGoal& panel = Open();
        const bool paysCoins = std::string_view(test.picture) == "icons/coin";
        EXPECT_EQ(panel.rewardPieceTF->IsShown(), !paysCoins);
        EXPECT_EQ(panel.rewardCoinsTF->IsShown(), paysCoins);
        const Object& shown = paysCoins ? *panel.rewardCoinsTF : *panel.rewardPieceTF;
        EXPECT_EQ(shown.Find("Icon")->Get<Image>()->sprite.Name(), test.picture);
        EXPECT_EQ(shown.Find("Count")->Get<Text>()->text, test.amount);
    }
}

TEST_F(BossGoalTest, AStartPastTheLimitIsCountedButLoadsNothing) {
    StoreFightsToday(Data::self->maxVideoChanllengeCount);
    PanelBossGoal& panel = Open();
    panel.BtnStart(false, false);
    EXPECT_EQ(PanelBossGoal::VideoChallengeCount(), Data::self->maxVideoChanllengeCount + 1);
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"当天观看次数已用完"});
}

TEST_F(BossGoalTest, ABrokenRoleIsRepairedFirstAndNothingIsCounted) {
    struct Case {
        int tankHp;
        int planeHp;
        bool checksRoles;
        const char* opens;  // the repair panel's role, or "" when the fight starts
    };
    for (const Case& test :
         {Case{0, 0, true, "tank"}, Case{500, 0, true, "plane"}, Case{0, 0, false, ""}, Case{500, 500, true, ""}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.tankHp, test.planeHp, test.checksRoles));
        Store::DeleteKey(PanelBossGoal::kFreeUsedKey);
        Store::DeleteKey(PanelBossGoal::kFirstChallengeKey);
        Data& data = *Data::self;
        data.SaveOf(RoleType::T_Tank, data.curPlayerI).Hp = test.tankHp;
        data.SaveOf(RoleType::T_Plane, data.curFollowCI).Hp = test.planeHp;
        data.selectChapterI = 3;
        PanelBossGoal& panel = Open();
        panel.BtnStart(test.checksRoles, test.checksRoles);

        EXPECT_EQ(Repaired(), test.opens);
        const bool started = std::string(test.opens).empty();
        EXPECT_EQ(Store::GetInt(PanelBossGoal::kFreeUsedKey), started ? 1 : 0);
        EXPECT_EQ(Store::GetInt(PanelBossGoal::kFirstChallengeKey), started ? 1 : 0);
        EXPECT_EQ(data.selectChapterI, started ? data.BossLevel : 3);
        EXPECT_EQ(panel.Owner().IsActive(), !started);
        if (PanelGameRepair::bePanelActive()) {
            PanelGameRepair::self->exitPanel();
        }
        panel.exitPanel();
    }
}

TEST_F(BossGoalTest, EveryOtherDateIsANewDay) {
    struct Case {
        int year;
        int month;
        int day;
        const char* offer;  // after the day's free fight was taken on the last visit
    };
    SetDay(2026, 1, 3);
    Open().OnClickStartGame();
    // Dates whose numbers add up alike, the same date a year later, a date put back: each is a new day.
    const Case cases[] = {{2026, 1, 3, "video "}, {2026, 2, 2, "start "}, {2026, 1, 3, "start "},
                          {2027, 1, 3, "start "}, {2027, 1, 2, "start "}, {2027, 1, 2, "video "}};
    for (const Case& test : cases) {
        SetDay(test.year, test.month, test.day);
        SCOPED_TRACE(PanelBossGoal::DayStamp());
        PanelBossGoal& panel = Open();
        EXPECT_EQ(Offer(), test.offer);
        if (panel.btnStart->IsShown()) {
            panel.OnClickStartGame();
        }
    }
    // A stamp stored as the date's numbers added, as stamps once were, is today's on the day that it names, and is
    // written anew; on any other day it is another day's.
    Store::SetString(PanelBossGoal::kSameDayKey, "2030");
    Open();
    EXPECT_EQ(Offer(), "video ");
    EXPECT_EQ(Store::GetString(PanelBossGoal::kSameDayKey), "2027-01-02");
    Store::SetString(PanelBossGoal::kSameDayKey, "2030");
    SetDay(2027, 1, 3);
    Open();
    EXPECT_EQ(Offer(), "start ");
}

TEST_F(BossGoalTest, AFightOnALaterDayMovesToTheSecondTableAndARestartedPanelForgetsTheNewDay) {
    Open().OnClickStartGame();
    EXPECT_TRUE(PanelBossGoal::IsFirstRewardTable());
    // The same day, on the same panel: still the first table.
    Open().OnClickVideoGetCount();
    RunSeconds(1);
    PanelBossGoal::self->OnClickStartGame();
    EXPECT_TRUE(PanelBossGoal::IsFirstRewardTable());

    SetDay(2027, 3, 6);
    PanelBossGoal& panel = Open();
    EXPECT_TRUE(panel.canGetNextDayReward);
    panel.OnClickStartGame();
    EXPECT_EQ(Store::GetInt(PanelBossGoal::kSecondChallengeKey), 1);
    EXPECT_FALSE(PanelBossGoal::IsFirstRewardTable());
}

TEST_F(BossGoalTest, ANewPanelObjectOnTheNextDayAfterItsResetDoesNotMarkTheSecondDay) {
    Open().OnClickStartGame();
    SetDay(2027, 3, 6);
    Open();  // the reset of the new day is seen by this panel object only
    PanelBossGoal::self->Owner().Destroy();
    RunFrames(1);
    PanelBossGoal& fresh = Open();
    EXPECT_FALSE(fresh.canGetNextDayReward);
    fresh.OnClickStartGame();
    EXPECT_EQ(Store::GetInt(PanelBossGoal::kSecondChallengeKey), 0);
}

/// The reward of a won challenge, in a real level of the boss chapter.
class BossRewardTest : public LevelTest {
protected:
    BossRewardTest() {
        Templates::Build("garage/PanelCarport", Json());
        SetDay(2027, 3, 5);
        StartLevel(Data::self->BossLevel);
    }

    static BossRewardData& FirstRow(int fight) { return BossChallengeData::self->firstRewardDatas[fight]; }

    static PanelReward& Open() {
        PanelReward::OpenPanel();
        return *PanelReward::self;
    }

    /// Plays the multiplying video and the spin; answers the frames that the spin took.
    int Multiply() {
        PanelReward& panel = *PanelReward::self;
        panel.OnClickMultRewawrd();
        int frames = 0;
        for (int waited = 0; waited < 10 && !panel.buttonsWait; ++waited) {
            RunFrames(1);
        }
        while (panel.buttonsWait) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    static std::string Amount() { return PanelReward::self->textCount->text; }
};

TEST_F(BossRewardTest, EachRowPaysItsPieceOrItsCurrencyAndTheDialPaysTheRest) {
    struct Case {
        const char* name;
        int piecesBefore;
        bool ownsPlane;
        ReplaceItem currency;
        // After the first grant
        const char* amount;
        int pieces;
        int currencyPaid;
        int multiple;
        int picture;
        // After the dial
        const char* multiplied;
        int piecesAfter;
        int currencyAfter;
    };
    const Case cases[] = {
        {"the piece, ten times", 0, false, ReplaceItem::金币, "x1", 1, 0, 10, 0, "x10", 10, 0},
        {"owned role, coins", 0, true, ReplaceItem::金币, "x1500", 0, 1500, 2, 2, "x3000", 0, 3000},
        {"enough pieces, diamonds", 40, false, ReplaceItem::钻石, "x1500", 40, 1500, 2, 2, "x3000", 40, 3000},
        // The first grant reaches the threshold: the dial pays the currency once, and says so.
        {"threshold by the first grant", 39, false, ReplaceItem::金币, "x1", 40, 0, 10, 0, "x1500", 40, 1500},
        // The dial's own pieces reach it: they are what it paid, and said.
        {"threshold by the dial", 30, false, ReplaceItem::金币, "x1", 31, 0, 10, 0, "x10", 40, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StoreFightsToday(0);
        SetItemCount(kPlanePiece, test.piecesBefore);
        SetItemCount(kPlane, test.ownsPlane ? 1 : 0);
        SetItemCount(kCoin, 0);
        SetItemCount(kDiamond, 0);
        BossRewardData& row = FirstRow(0);
        row.rewardNums = 10;
        row.replaceCount = 1500;
        row.replaceItem = test.currency;
        const int currency = test.currency == ReplaceItem::金币 ? kCoin : kDiamond;

        PanelReward& panel = Open();
        EXPECT_EQ(Amount(), test.amount);
        EXPECT_EQ(ItemCount(kPlanePiece), test.pieces);
        EXPECT_EQ(ItemCount(currency), test.currencyPaid);
        EXPECT_EQ(panel.MultiCount, test.multiple);
        EXPECT_EQ(panel.pieceImg->sprite, panel.pieceSprite[test.picture]);
        EXPECT_EQ(panel.scoreImg->sprite, panel.pieceTemp);

        Multiply();
        EXPECT_EQ(Amount(), test.multiplied);
        EXPECT_EQ(ItemCount(kPlanePiece), test.piecesAfter);
        EXPECT_EQ(ItemCount(currency), test.currencyAfter);
        EXPECT_EQ(panel.scoreImg->sprite,
                  panel.scoreSprite[std::ranges::find(panel.nums, panel.MultiCount) - panel.nums.begin()]);
        EXPECT_FALSE(panel.btnMult->interactable);
        EXPECT_TRUE(panel.btnBgSprite[1]->Owner().IsShown());
        panel.exitPanel();
    }
}

TEST_F(BossRewardTest, TheDialsRewardIsGivenAsItsVideoEndsAndShownWhenItStops) {
    StoreFightsToday(0);
    SetItemCount(kPlanePiece, 0);
    FirstRow(0).rewardNums = 10;
    PanelReward& panel = Open();
    panel.OnClickMultRewawrd();
    for (int waited = 0; waited < 10 && !panel.buttonsWait; ++waited) {
        RunFrames(1);
    }
    // A game that ends now, while the dial turns, has been paid for its video.
    ASSERT_TRUE(panel.buttonsWait);
    EXPECT_EQ(ItemCount(kPlanePiece), 10);
    EXPECT_EQ(Amount(), "x1");
    while (panel.buttonsWait) {
        RunFrames(1);
    }
    EXPECT_EQ(ItemCount(kPlanePiece), 10);
    EXPECT_EQ(Amount(), "x10");
}

TEST_F(BossRewardTest, TheSpinLastsFiftyFiveFramesAndOneForEachPlaceOfItsStop) {
    StoreFightsToday(0);
    FirstRow(0).rewardNums = 15;
    PanelReward& panel = Open();
    EXPECT_EQ(Multiply(), 60);
    EXPECT_EQ(panel.scoreImg->sprite, panel.scoreSprite[5]);
    EXPECT_EQ(Amount(), "x15");
    // A spent dial takes no second video.
    const int pieces = ItemCount(kPlanePiece);
    panel.OnClickMultRewawrd();
    RunSeconds(1);
    EXPECT_EQ(ItemCount(kPlanePiece), pieces);
}

TEST_F(BossRewardTest, TheRowFollowsTheDayAndItsFightsAndOnlyEarlierFightsMayGoAgain) {
    struct Case {
        int videoFights;
        bool isFirstDay;
        int piece;
        int picture;
        bool offersAgain;
    };
    for (const Case& test : {Case{0, true, kPlanePiece, 0, true}, Case{3, true, kPlanePiece, 1, true},
                             Case{4, true, kPlanePiece, 0, false}, Case{0, false, kTankPiece, 0, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", test.videoFights, test.isFirstDay));
        StoreFightsToday(test.videoFights, test.isFirstDay);
        const int before = ItemCount(test.piece);
        PanelReward& panel = Open();
        EXPECT_EQ(ItemCount(test.piece), before + 1);
        EXPECT_EQ(panel.pieceImg->sprite, panel.pieceSprite[test.picture]);
        // The picture goes by the fight's parity, not by the row: it shows no other role's fragment than the one paid.
        const std::string picture = panel.pieceImg->sprite.Name();
        EXPECT_TRUE(picture == "icons/piece" || picture == Constant::self->getItemImg(test.piece).Name()) << picture;
        EXPECT_EQ(panel.btnVideoChallengeAgain->Owner().IsShown(), test.offersAgain);
        panel.exitPanel();
    }
}

// The light behind the reward, its dial and its picture move as the panel opens and come to rest; only the multiply
// button goes on pulsing while it is live, so the panel left open is drawn only round it.
TEST_F(BossRewardTest, TheRewardsLightAndPictureComeToRestAndOnlyTheMultiplyButtonPulses) {
    PanelReward& panel = Open();
    const auto placements = [&panel] {
        std::vector<Mat4> shown;
        panel.Owner().Visit(Hidden::Skip, [&](const Object& part) {
            if (!part.IsInside(*panel.tweenObj)) {
                shown.push_back(part.WorldMatrix());
            }
            return true;
        });
        return shown;
    };
    RunSeconds(0.5f);
    const std::vector<Mat4> opening = placements();
    RunSeconds(0.5f);
    EXPECT_TRUE(placements() != opening) << "the panel stands still as it opens";
    RunSeconds(5);
    const std::vector<Mat4> resting = placements();
    const Mat4 button = panel.tweenObj->WorldMatrix();
    RunSeconds(0.3f);
    EXPECT_TRUE(placements() == resting) << "the light or the picture still moves";
    EXPECT_NE(panel.tweenObj->WorldMatrix(), button) << "the live multiply button pulses";
}

TEST_F(BossRewardTest, ConfirmLeadsToTheGarageWithTheMenuMusic) {
    StoreFightsToday(0);
    PanelReward& panel = Open();
    const AudioClip fightMusic = SoundEffectMgr::self->bgAS->clip;
    panel.OnClickSure();
    RunUntil(PanelSelectTank::bePanelActive);
    EXPECT_FALSE(panel.Owner().IsActive());
    EXPECT_FALSE(GamePanel::bePanelActive());
    EXPECT_EQ(SoundEffectMgr::self->bgAS->clip, SoundEffectMgr::self->M_BG_Menu);
    EXPECT_NE(fightMusic, SoundEffectMgr::self->M_BG_Menu);
}

TEST_F(BossRewardTest, FightingAgainLeadsBackToTheDoorWithItsStartAndKeepsTheMusic) {
    StoreFightsToday(1);
    PanelReward& panel = Open();
    const AudioClip fightMusic = SoundEffectMgr::self->bgAS->clip;
    panel.OnClickChanllengeAgain();
    RunUntil(PanelBossGoal::bePanelActive);
    EXPECT_TRUE(PanelSelectChapter::bePanelActive());
    EXPECT_FALSE(panel.Owner().IsActive());
    EXPECT_EQ(Store::GetInt(PanelBossGoal::kVideoChanceKey), 1);
    EXPECT_TRUE(PanelBossGoal::self->btnStart->IsShown());
    EXPECT_EQ(SoundEffectMgr::self->bgAS->clip, fightMusic);
}

}  // namespace
