/*
 * Checks the offer to try a role during a level: when it appears, how it is accepted, what then
 * takes the field, and whether its parts fit the screen. Tests start a level, open the offer,
 * accept it with a key or close it through exitPanel, and read the player, the partner, the pause
 * and the back actions. The layout tests measure in screen pixels, with y growing upwards, after
 * letting the offer settle for a second. StartLevel has to come first, since it allows offers and
 * notes the back actions that later checks compare with.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"
#include "flow/boot/InitSet.h"
#include "flow/teach/PanelTeach.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "services/sdk/TarvelManager.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/GameDataSave.h"
#include "tests/game_support/LevelTest.h"

namespace {

constexpr int kLentChapter = 1;  // lends the racing car, and makes its partner the crossover plane
constexpr int kDragon = Data::DragonID;
constexpr int kSkyPlane = 4;  // the plane that brings its own controls to the sky

class TrialOfferTest : public LevelTest {
protected:
    void StartLevel(int chapterIndex = kLentChapter) {
        LevelTest::StartLevel(chapterIndex);
        // While this is set no offer opens, as the first test shows, so it is cleared for the
        // whole fixture.
        InitSet::self->beUnTryRole = false;
        backActions = UiMgr::self->PanelAction.Count();
    }

    // Finds a part of the open offer by name and gives null when it is missing or hidden. The
    // offer must be open, since self is followed without a check.
    static Ref<Object> Shown(const std::string& name) {
        const Ref<Object> found = PanelTryUseRole::self->Owner().Find(name);
        return found && found->IsShown() ? found : nullptr;
    }

    // A reference into the saved player data, so a test can set the count as well as read it.
    static int& TimesOffered(int tank) { return Data::self->_savePlayers[tank].beTry; }

    static void OfferDragon() { PanelTryUseRole::OpenPanel(RoleType::T_Tank, kDragon, false, false, {}); }

    // One frame with the key down and one with it up, so that a second press of the same key
    // counts as new.
    void Press(Key key) {
        Input::InjectKey(key, true);
        RunFrames(1);
        Input::InjectKey(key, false);
        RunFrames(1);
    }

    /// Where the lines of a label lie on the screen, in the middle of its box.
    static Rect LinesOf(const Object& label) {
        const Rect box = *UiProbe::ScreenRect(label);
        const Vec2 half = label.Get<Text>()->Layout().size * 0.5f * box.Size().x / label.Get<RectTransform>()->Width();
        return {box.Center() - half, box.Center() + half};
    }

    /// The highest pixel that the models under an object reach, as its canvas's camera sees them.
    static float TopOfModels(const Object& root) {
        const Camera& camera = *Canvas::Outermost(root)->camera;
        // Stays at minus infinity when there is no model to measure, and so never counts as too
        // high.
        float top = -kInfinity;
        for (const Ref<Model>& model : root.GetAllInChildren<Model>()) {
            const Bounds bounds = model->WorldBounds();
            // The three bits of corner choose between the box's near and far side on x, y and z: 5
            // takes max x, min y, max z. All eight are projected because with a tilted camera any
            // of them can be the highest on the screen. Empty bounds have no corners and are
            // skipped.
            for (int corner = 0; corner < 8 && !bounds.IsEmpty(); ++corner) {
                const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                 corner & 4 ? bounds.max.z : bounds.min.z};
                top = std::max(top, camera.WorldToScreenPoint(point).y);
            }
        }
        return top;
    }

    int backActions = 0;
};

TEST_F(TrialOfferTest, ARoleIsOfferedAtEveryTriggerUntilItIsOwnedAndWasOffered) {
    StartLevel();
    struct Case {
        const char* name;
        bool isOwned;
        int timesBefore;
        bool isOffered;
    };
    // The role is withheld only when it is both owned and has been offered before. Owned rows come
    // last, because buying the dragon is not undone between rows.
    const Case cases[] = {
        {"New", false, 0, true},
        {"OfferedBefore", false, 3, true},
        {"OwnedButNeverOffered", true, 0, true},
        {"OwnedAndOffered", true, 2, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.isOwned) {
            GameDataSave::BuyRole(RoleType::T_Tank, kDragon);
        }
        TimesOffered(kDragon) = row.timesBefore;
        OfferDragon();
        RunFrames(1);
        EXPECT_EQ(PanelTryUseRole::bePanelActive(), row.isOffered);
        // An offer raises the count by one, and a withheld one leaves it alone.
        EXPECT_EQ(TimesOffered(kDragon), row.timesBefore + (row.isOffered ? 1 : 0));
        EXPECT_EQ(TimeScale::GetCurIsPause(), row.isOffered);
        // Closes the offer where there is one, so that its pause does not carry over into the next
        // row.
        if (PanelTryUseRole::self) {
            PanelTryUseRole::self->exitPanel();
        }
    }

    // The partner in play, and everything when the settings say so, are never offered.
    PanelTryUseRole::OpenPanel(RoleType::T_Plane, Data::self->curFollowCI, false, false, {});
    InitSet::self->beUnTryRole = true;
    // A count of 0 would bring the offer even for an owned role, so it is the setting alone that
    // stops it here.
    TimesOffered(kDragon) = 0;
    OfferDragon();
    RunFrames(1);
    EXPECT_FALSE(PanelTryUseRole::bePanelActive());
    EXPECT_EQ(TimesOffered(kDragon), 0);
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
}

TEST_F(TrialOfferTest, OnlyAcceptingLeavesTheTrialAndTheLentTankTakesOver) {
    StartLevel();
    for (const bool isAlternative : {false, true}) {
        SCOPED_TRACE(isAlternative ? "KS" : "YG");
        // Selects which of the two accept buttons the offer shows.
        TarvelManager::GetInstance().ShowBtUI = isAlternative;
        // Read before the offer is accepted, because accepting changes or removes the partner.
        const int planeBefore = FollowC::self->id;
        OfferDragon();
        RunSeconds(1);
        EXPECT_EQ(static_cast<bool>(Shown("TryNow")), isAlternative);
        EXPECT_EQ(static_cast<bool>(Shown("Try")), !isAlternative);

        // The back key neither closes it nor reaches the pause menu beneath.
        Press(Key::Escape);
        EXPECT_TRUE(PanelTryUseRole::bePanelActive());
        // The one extra action is the offer's own. A pause menu opened by the key would show up in
        // this count.
        EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions + 1);

        Press(Key::J);
        EXPECT_FALSE(PanelTryUseRole::bePanelActive());
        EXPECT_FALSE(TimeScale::GetCurIsPause());
        EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
        // The swap takes time, so the test waits until the lent tank is in play and can be
        // controlled.
        RunUntil([] { return Player::self && Player::self->IsShiYong && !Player::self->IsDisControl; });
        // The dragon was on offer, yet the tank in play is the racing car that this chapter lends.
        EXPECT_EQ(Data::self->curPlayerI, Data::XunKaiSaiCheID);

        // The chapter brings the crossover plane, and a second swap leaves the lent tank alone.
        if (planeBefore != Data::XunKaiFeiJiID) {
            ASSERT_TRUE(FollowC::self);
            EXPECT_EQ(FollowC::self->id, Data::XunKaiFeiJiID);
        } else {
            // In the second pass the crossover plane is already the partner, and the swap leaves
            // no partner at all.
            EXPECT_FALSE(FollowC::self);
        }
    }
}

// The lesson's finger on the way to accept stays whole on the screen, also where the button is near its foot.
TEST_F(TrialOfferTest, TheFingerOnTheTryButtonStaysOnTheScreen) {
    StartLevel();
    // A narrow, a common and a wide window, since the canvas lays the offer out differently for
    // each shape.
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        for (const bool isAlternative : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", size, isAlternative ? "KS" : "YG"));
            TarvelManager::GetInstance().ShowBtUI = isAlternative;
            OfferDragon();
            RunSeconds(1);
            const Ref<Object> button = Shown(isAlternative ? "TryNow" : "Try");
            ASSERT_TRUE(button);
            const Ref<Object> glove = button->Find("finger(Clone)/Pointer/Glove");
            ASSERT_TRUE(glove && glove->IsShown());
            // Four looks 0.15 seconds apart, because the finger moves and could leave the screen
            // in part of its movement.
            for (int step = 0; step < 4; ++step) {
                const Rect hand = *UiProbe::ScreenRect(*glove);
                const Vec2 screen = Screen::Size();
                EXPECT_TRUE(hand.min.x >= 0 && hand.min.y >= 0 && hand.max.x <= screen.x && hand.max.y <= screen.y);
                const Rect tap = *UiProbe::ScreenRect(*button->Find("finger(Clone)/Light"));
                // The spot where the finger points must be one where a tap lands on the button and
                // not on something above it.
                EXPECT_TRUE(UiProbe::Reaches(tap.Center(), *button));
                RunSeconds(0.15f);
            }
            // The back key does not close this offer, so it is closed directly before the next
            // size is set.
            PanelTryUseRole::self->exitPanel();
            RunFrames(1);
        }
    }
}

// On a wide window the canvas is at its shortest, and the headline's banner reached the window's top edge.
TEST_F(TrialOfferTest, TheHeadlineKeepsClearOfTheTopEdge) {
    constexpr float kClearance = 16;  // pixels
    StartLevel();
    for (const char* size : {"1600x600", "1280x720", "1024x768", "2560x1080"}) {
        SCOPED_TRACE(size);
        Screen::SetMode(ScreenMode::Parse(size));
        OfferDragon();
        RunSeconds(1);
        ASSERT_TRUE(Shown("Headline"));
        // The banner's upper edge keeps 16 pixels free: in a window 720 pixels high it may reach
        // 704 at most.
        EXPECT_LE(UiProbe::ScreenRect(*Shown("Headline"))->max.y, Screen::Size().y - kClearance);
        // The upper edge of the words must lie below the lower edge of the headline's label.
        // LinesOf is used because the box of the words can be larger than its text.
        EXPECT_LT(LinesOf(*Shown("Words")).max.y, UiProbe::ScreenRect(*Shown("Headline/Label"))->min.y);
        PanelTryUseRole::self->exitPanel();
        RunFrames(1);
    }
}

TEST_F(TrialOfferTest, ATriedPlaneBecomesThePartnerAndOnlyTheSkyPlaneInTheSkyChangesTheControls) {
    StartLevel();
    struct Case {
        int plane;
        bool isFlying;
        bool isFlyLayout;
    };
    // The fly layout, once shown, stays: the case that shows it comes last.
    for (const Case row : {Case{kSkyPlane, false, false}, Case{3, true, false}, Case{kSkyPlane, true, true}}) {
        SCOPED_TRACE(testing::Message() << row.plane << (row.isFlying ? " in the sky" : " on the ground"));
        // Set before the offer opens, so that accepting the plane finds the level already in its
        // flying or ground state.
        Data::self->beFlyModel = row.isFlying;
        PanelTryUseRole::OpenPanel(RoleType::T_Plane, row.plane, false, false, {});
        RunFrames(1);
        ASSERT_TRUE(PanelTryUseRole::bePanelActive());
        Press(Key::J);
        EXPECT_FALSE(PanelTryUseRole::bePanelActive());
        ASSERT_TRUE(FollowC::self);
        EXPECT_EQ(FollowC::self->id, row.plane);
        EXPECT_EQ(GamePanel::self->flyShootPanel->IsShown(), row.isFlyLayout);
    }
    Data::self->beFlyModel = false;
}

TEST_F(TrialOfferTest, TheRacingCarIsFirstExplainedAndThenOffered) {
    StartLevel(0);
    // Lets lessons run, so that the racing car is explained before it is offered.
    InitSet::self->beCancleTeach = false;
    PanelTryUseRole::OpenPanel(RoleType::T_Tank, Data::XunKaiSaiCheID, false, false, {});
    RunFrames(1);
    EXPECT_TRUE(PanelTeach::bePanelActive());
    EXPECT_FALSE(PanelTryUseRole::bePanelActive());
    // The call that led to the lesson must not count as an offer.
    EXPECT_EQ(TimesOffered(Data::XunKaiSaiCheID), 0);

    // What the end of the lesson does.
    PanelTeach::self->Owner().Hide();
    RunFrames(1);
    // The same call again, now with the lesson behind it, opens the offer and counts it as the
    // first.
    PanelTryUseRole::OpenPanel(RoleType::T_Tank, Data::XunKaiSaiCheID, false, false, {});
    RunFrames(1);
    EXPECT_TRUE(PanelTryUseRole::bePanelActive());
    EXPECT_EQ(TimesOffered(Data::XunKaiSaiCheID), 1);
}

}  // namespace

// The roles that are lent differ in height, and the tallest, or the bee at the top of its beat, reached over the words.
TEST_F(TrialOfferTest, NoRoleOnTheStageReachesTheWordsAboveIt) {
    StartLevel();
    const std::pair<RoleType, int> roles[] = {{RoleType::T_Plane, 1},
                                              {RoleType::T_Plane, 2},
                                              {RoleType::T_Plane, 3},
                                              {RoleType::T_Plane, 4},
                                              {RoleType::T_Plane, 5},
                                              {RoleType::T_Tank, 3},
                                              {RoleType::T_Tank, Data::XunKaiSaiCheID},
                                              {RoleType::T_Tank, kDragon}};
    for (const auto& [type, roleI] : roles) {
        SCOPED_TRACE(fmt::format("{} {}", type == RoleType::T_Tank ? "tank" : "plane", roleI));
        PanelTryUseRole::OpenPanel(type, roleI, false, false, {});
        ASSERT_TRUE(PanelTryUseRole::bePanelActive());
        RunSeconds(1);
        // Measured once, because the words stand still while the role on the stage moves.
        const Rect words = LinesOf(*Shown("Words"));
        float highest = -kInfinity;
        // Twelve samples over 1.2 seconds, of which the highest counts, since a single look could
        // miss the top of a movement.
        for (int sample = 0; sample < 12; ++sample) {
            RunSeconds(0.1f);
            highest = std::max(highest, TopOfModels(*Shown("Stage")));
        }
        // The highest pixel of the role must stay below the lower edge of the lines.
        EXPECT_LT(highest, words.min.y);
        PanelTryUseRole::self->exitPanel();
        // Gives the closed offer a frame to go before the next role is offered.
        RunFrames(1);
    }
}
