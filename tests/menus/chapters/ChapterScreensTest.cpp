/*
 * Drives the chapter map and the screens reached from it by taps, the back key and direct calls,
 * then reads what the panels, the save data and the screen rectangles show. The tests reach panels
 * and data through shared singletons, so each step builds on what the earlier ones in the same
 * test left. Item counts, stars, durability and role selection have to be set before the panel
 * that shows them opens. The layout tests repeat one check at several screen sizes, after the
 * opening motion has settled.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/boot/InitSet.h"
#include "flow/boot/PanelLoading.h"
#include "flow/challenge/PanelBossGoal.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/BtnEndless.h"
#include "flow/teach/TeachMgr.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/OnTheScreen.h"
#include "framework/widgets/PanelShowTips.h"
#include "menus/chapters/ChapterItem.h"
#include "menus/chapters/ChaptersMap.h"
#include "menus/chapters/GoalPush.h"
#include "menus/chapters/PanelLevelGoal.h"
#include "menus/chapters/PanelLevelGoalEndLess.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "menus/chapters/PushRoleShow.h"
#include "menus/garage/ShowPlanes.h"
#include "menus/garage/ShowTanks.h"
#include "menus/roles/PanelRepairTips.h"
#include "shop/gifts/PanelGiftDino.h"
#include "shop/gifts/PanelGiftJqr.h"
#include "shop/gifts/PanelGiftZqLW.h"
#include "shop/store/PanelGameShop.h"
#include "state/tables/RoleCostData.h"
#include "tests/menus/hubs/HubTest.h"
#include "tests/menus/hubs/RoleReach.h"

namespace {

// Adds to the hub fixture the two ways in, OpenMap and OpenGoal, which may be called repeatedly
// within one test, and the rectangle checks shared by the layout tests.
class ChapterScreensTest : public HubTest {
protected:
    ChapterScreensTest() { Start(); }

    void OpenMap(int chaptersPassed) {
        // The stored count is one above the chapters passed: OpenMap(6) stores 7, stops 0 to 5
        // count as passed and stop 6 is the next one.
        SetItemCount(ItemID::GameLevel, chaptersPassed + 1);
        // Loops call OpenMap while the map is still up, so it is closed first and opens anew with
        // the count just stored. The wait at the end lets the opening motion finish before
        // positions are measured.
        PanelSelectChapter::self->exitPanel();
        PanelSelectChapter::OpenPanel(true);
        RunSeconds(kSettleSeconds);
    }

    void OpenGoal(int chapterI) {
        // A goal left open by the previous call is closed first, so one test can look at several
        // chapters in a row.
        if (PanelLevelGoal::bePanelActive()) {
            PanelLevelGoal::self->exitPanel();
        }
        PanelSelectChapter::ShowGoalOf(chapterI);
        RunSeconds(kSettleSeconds);
    }

    // Strict comparisons on both axes: rectangles that only share an edge do not meet. Spans 0 to
    // 10 and 10 to 20 fail at 10 < 10, whereas 0 to 11 and 10 to 20 overlap if the other axis does
    // too.
    static bool Meet(const Rect& mine, const Rect& theirs) {
        return mine.min.x < theirs.max.x && theirs.min.x < mine.max.x && mine.min.y < theirs.max.y &&
               theirs.min.y < mine.max.y;
    }

    /// A page arrow or the marker must not lie over a pack, even where the centre of each stays free.
    static void ExpectApartFromThePacks(const Object& arrow) {
        const Rect mine = *UiProbe::ScreenRect(arrow);
        for (const Ref<Button>& pack : Shown("Packs")->GetAllInChildren<Button>()) {
            const Rect theirs = *UiProbe::ScreenRect(pack->Owner());
            EXPECT_FALSE(Meet(mine, theirs))
                << arrow.Path() << " lies on " << pack->Owner().Path() << " at " << Screen::Aspect();
        }
    }

    // Stops are numbered from 0 as chapter indexes are, while the briefing counts from 1: Stop(5)
    // leads to the goal that reads 6.
    static std::string Stop(int chapterI) { return fmt::format("Chapter{}", chapterI); }

    /// The names of the lands along the map.
    static List<Ref<Object>> Signs() {
        // Signs of other pages can be in this list as well, since being shown does not mean lying
        // inside the map's window; a test that needs a sign in view has to compare rectangles
        // itself.
        List<Ref<Object>> signs;
        Shown("Scroll/land")->Visit(Hidden::Skip, [&](Object& object) {
            if (object.Name().starts_with("Sign")) {
                signs.Add(&object);
            }
            return true;
        });
        return signs;
    }

    // Read through the goal panel at every call, so after a tab, a purchase or another OpenGoal it
    // tells the current offer. The panel must exist by then.
    static const PushRoleShow& Offer() { return *PanelLevelGoal::self->goalPush->pushRoleShow; }
    static bool IsLoading() { return UiMgr::self->panelLoading->Owner().IsActive(); }
};

TEST_F(ChapterScreensTest, TapsLeadFromThePlaneHubIntoTheFirstChapter) {
    InitSet::self->beCancleDialog = true;
    InitSet::self->beCancleTeach = true;
    OpenHub(kPlane, 0);
    Tap("Start");
    EXPECT_FALSE(Shown("Challenge"));
    Tap("Tank");
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
    // Both ways back are used in turn: the button leads from the tank hub to the map, then the
    // back key from the map to the plane hub.
    Tap("Back");
    PressBackKey();
    EXPECT_TRUE(PanelSelectPlane::bePanelActive());
    Tap("Start");
    Tap(Stop(0));
    Tap("Start", 10);
    EXPECT_EQ(Scenes::Current(), "Chapter00");
    EXPECT_TRUE(ChapterMgr::self->GameStart);
    EXPECT_FALSE(IsLoading() || PanelLevelGoal::bePanelActive() || PanelSelectChapter::bePanelActive());
    // One back action must be left. A panel closed on the way without taking its own action off
    // would push the count above 1.
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), 1);  // the HUD's
}

TEST_F(ChapterScreensTest, EachDoorOpensItsScreen) {
    // Two doors end at the plane hub, so being there is not enough: showSelectChapter must be true
    // through Plane and false through Back. The factory captures the wanted value and hands back
    // the check.
    const auto planeHub = [](bool fromChapters) {
        return [fromChapters] {
            return PanelSelectPlane::bePanelActive() && PanelSelectPlane::self->showSelectChapter == fromChapters;
        };
    };
    const std::pair<const char*, std::function<bool()>> doors[] = {
        {"Treasure", [this] { return HasOpened("PanelLucky"); }},
        {"Vip", [this] { return HasOpened("PanelVip"); }},
        {"Endless", [] { return PanelLevelGoalEndLess::bePanelActive(); }},
        {"Tank", [] { return PanelSelectTank::bePanelActive() && PanelSelectTank::self->showSelectChapter; }},
        {"Plane", planeHub(true)},
        {"Back", planeHub(false)},
    };
    for (const auto& [door, hasOpened] : doors) {
        // Clears the screen that the previous door opened, which could otherwise satisfy the check
        // of the next one.
        CloseAllPanels();
        OpenMap(0);
        Tap(door);
        EXPECT_TRUE(hasOpened()) << door;
    }
}

TEST_F(ChapterScreensTest, TheArrowsReachEveryChapterAndStopAtBothEndsOnAnyScreenShape) {
    // The sizes span the shapes: 1024 / 768 is 1.33, 1280 / 720 is 1.78 and 1680 / 720 is 2.33.
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        Data::self->selectChapterI = 1;
        OpenMap(0);
        EXPECT_FALSE(Shown("Left"));
        ExpectApartFromThePacks(*Shown("Right"));
        for (int i = 0; i < Data::ChapterMaxNum; ++i) {
            // One press of Right must bring the next five stops into reach: 0 to 4 are checked as
            // the map opens, 5 to 9 after the first press, 10 to 14 after the second. Past the
            // last stop Right must be gone.
            if (i > 0 && i % 5 == 0) {
                Tap("Right");
            }
            ExpectInReach(*Shown(Stop(i)));
        }
        EXPECT_FALSE(Shown("Right"));
        for (const char* part : {"Left", "Doors", "Way", "TopBar", "Packs"}) {
            ExpectAllInReach(*Shown(part));
        }
        Tap("Start");
        ExpectAllInReach(PanelLevelGoal::self->Owner());
        Tap("Close");
    }
}

TEST_F(ChapterScreensTest, TheMarkerOverTheNextChapterLiesApartFromThePacksOnAnyScreenShape) {
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        // Runs the marker over each stop, because a pack can be clear of it at one stop and under
        // it at another.
        for (int passed = 0; passed < Data::ChapterMaxNum; ++passed) {
            OpenMap(passed);
            ExpectApartFromThePacks(*Shown("Marker/Pin"));
        }
    }
}

TEST_F(ChapterScreensTest, TheLandsNamesLieApartFromThePacksAndTheMarkerOnAnyScreenShape) {
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        for (int passed = 0; passed < Data::ChapterMaxNum; ++passed) {
            OpenMap(passed);
            const Rect marker = *UiProbe::ScreenRect(*Shown("Marker/Pin"));
            for (const Ref<Object>& sign : Signs()) {
                ExpectApartFromThePacks(*sign);
                EXPECT_FALSE(Meet(*UiProbe::ScreenRect(*sign), marker))
                    << sign->Path() << " at " << Screen::Aspect() << " passed " << passed;
            }
        }
    }
}

// Paged through to its end, the map never shows a land's name under one of its arrows.
TEST_F(ChapterScreensTest, TheLandsNamesLieApartFromTheArrowsOnAnyScreenShape) {
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        OpenMap(0);
        // The first page is checked without a press, later ones only while Right is on show. The
        // press comes at the top of the body, so the last page, where Right has vanished, is still
        // checked: with three pages the body runs for 0, 1 and 2 and presses twice.
        for (int page = 0; page == 0 || Shown("Right"); ++page) {
            if (page > 0) {
                Tap("Right");
            }
            for (const char* side : {"Left", "Right"}) {
                const Ref<Object> arrow = Shown(fmt::format("PanelSelectChapter(Clone)/{}", side));
                // At either end of the map one arrow is missing; the empty list then skips the
                // loop, so a missing arrow is not dereferenced.
                for (const Ref<Object>& sign : arrow ? Signs() : List<Ref<Object>>()) {
                    EXPECT_FALSE(Meet(*UiProbe::ScreenRect(*sign), *UiProbe::ScreenRect(*arrow)))
                        << sign->Path() << " under " << side << " at " << Screen::Aspect() << " on page " << page;
                }
            }
        }
    }
}

// Each page names the land that its chapters lie in, whole and clear of the chapters' stops and stars.
TEST_F(ChapterScreensTest, EveryPageOfTheMapNamesItsLandOnAnyScreenShape) {
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        OpenMap(0);
        const Rect view = *UiProbe::ScreenRect(*Shown("PanelSelectChapter(Clone)/Map"));
        for (int page = 0; page == 0 || Shown("Right"); ++page) {
            if (page > 0) {
                Tap("Right");
            }
            int named = 0;
            for (const Ref<Object>& land : Signs()) {
                const Rect sign = *UiProbe::ScreenRect(*land);
                // With both corners inside the window the sign lies wholly in it; a sign cut off
                // at the edge adds nothing to the count.
                named += view.Contains(sign.min) && view.Contains(sign.max) ? 1 : 0;
                for (int i = 0; i < Data::ChapterMaxNum; ++i) {
                    for (const Ref<Image>& part : Shown(Stop(i))->GetAllInChildren<Image>()) {
                        EXPECT_FALSE(Meet(sign, *UiProbe::ScreenRect(part->Owner())))
                            << land->Name() << " on " << part->Owner().Path() << " at " << Screen::Aspect();
                    }
                }
            }
            EXPECT_GT(named, 0) << "page " << page << " at " << Screen::Aspect();
        }
    }
}

// Each pack's picture rocks a little either way as the map opens; it never turns round.
TEST_F(ChapterScreensTest, ThePacksPicturesRockALittleAsTheMapOpens) {
    // The same steps as OpenMap(0) without its final wait, since the rocking happens while the map
    // opens and could be over by then.
    SetItemCount(ItemID::GameLevel, 1);
    PanelSelectChapter::self->exitPanel();
    PanelSelectChapter::OpenPanel(true);
    float farthest = 0;
    for (int step = 0; step < 60; ++step) {
        RunSeconds(0.05f);
        for (const char* pack : {"Squad", "Support", "Birthday"}) {
            // A lean of 5 degrees the other way can read as 355. std::remainder brings the angle
            // to the nearest side of zero, 355 becoming -5, and abs then measures the lean.
            const float turn =
                std::remainder(Shown(fmt::format("Packs/{}/Picture", pack))->LocalEulerAngles().z, 360.0f);
            farthest = std::max(farthest, std::abs(turn));
        }
    }
    // The value is the largest lean of the three pictures together, so the lower bound shows that
    // at least one moved, while the upper bound holds for all three.
    EXPECT_GT(farthest, 3);
    EXPECT_LT(farthest, 6.5f);
}

// A round badge on the map is a stop that a tap answers; the road's decoration wears no button's face.
TEST_F(ChapterScreensTest, OnTheMapOnlyWhatATapAnswersLooksLikeAButton) {
    OpenMap(Data::ChapterMaxNum - 1);
    const auto looksPressable = [](const Image& image) {
        const std::string& name = image.sprite.Name();
        return name.starts_with("ui/round") || name.starts_with("ui/button") || name.starts_with("map/stop");
    };
    int badges = 0;
    // Hidden images are searched too, so a badge that appears only in another state is held to the
    // same rule. The button is sought through the parents because a badge may be one part of it.
    for (const Ref<Image>& image : PanelSelectChapter::self->Owner().GetAllInChildren<Image>(Hidden::Include)) {
        if (looksPressable(*image)) {
            ++badges;
            EXPECT_TRUE(image->Owner().GetInParents<Button>()) << image->Owner().Path() << " looks like a button";
        }
    }
    // Guards against an empty search: if the sprite names changed, the loop would find nothing to
    // fail on.
    EXPECT_GE(badges, Data::ChapterMaxNum);
}

// A gift pictured on the map is one to tap: the scenery of the map has none.
TEST_F(ChapterScreensTest, EveryGiftPicturedOnTheMapOpensOne) {
    for (const int passed : {0, 8, 14, 21}) {
        OpenMap(passed);
        PanelSelectChapter::self->Owner().Visit(Hidden::Skip, [&](Object& object) {
            const Ref<Image> picture = object.Get<Image>();
            // The two branches differ in type, so the conditional makes a temporary std::string;
            // binding it to the const reference keeps it alive to the end of the callback.
            const std::string& name = picture ? picture->sprite.Name() : "";
            if (name.starts_with("gifts/") || name.find("present") != std::string::npos) {
                EXPECT_TRUE(Pointers::PressTarget(&object)) << object.Path() << " pictures " << name;
            }
            return true;
        });
    }
}

// The red packet stands clear of the sign of each page of the map, on any shape of screen.
TEST_F(ChapterScreensTest, TheRedPacketLeavesTheMapsSignsInSight) {
    InitSet::self->popUpPayment = true;  // offers pushed, and the packet's lesson over
    TeachMgr::setTeachTimes(TeachEnum::Teach_YSQ, -2);
    const Ref<Object> packet = PanelSelectChapter::self->btnYSQTF;
    for (const char* size : {"1024x768", "1280x720", "1920x1080", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        for (const int passed : {0, 6, 12, 19, 25}) {
            SCOPED_TRACE(fmt::format("{} {}", size, passed));
            OpenMap(passed);
            ASSERT_TRUE(packet->IsShown());
            // Its picture and its caption; the light behind them is faint.
            const Rect picture = *UiProbe::ScreenRect(*packet->Find("Picture"));
            const Rect caption = *UiProbe::ScreenRect(*packet->Find("Label"));
            PanelSelectChapter::self->chapterMap->Owner().Visit(Hidden::Skip, [&](Object& object) {
                if (object.Name().starts_with("Sign")) {
                    const Rect sign = *OnTheScreen::ShownPixels(object);
                    EXPECT_FALSE(Meet(picture, sign) || Meet(caption, sign)) << object.Path();
                }
                return true;
            });
        }
    }
    // Tapped, it flies to its spot by the spot's place from their anchor, which must be the packet's own.
    const Anchor spot = packet->Parent()->Find("RedPacketSpot")->Get<RectTransform>()->GetAnchor();
    const Anchor own = packet->Get<RectTransform>()->GetAnchor();
    EXPECT_EQ(spot.min, own.min);
    EXPECT_EQ(spot.max, own.max);
}

TEST_F(ChapterScreensTest, TheMapsGiftPacksAnswerATapWithTheButtonSound) {
    const Ref<AudioSource> effects = SoundEffectMgr::self->effectAS;
    for (const char* pack : {"Birthday", "Support", "Squad"}) {
        CloseAllPanels();
        OpenMap(0);
        // The sound of the previous round must have ended, or it would make the check below pass
        // without this pack's own. For the same reason the tap is followed by no wait: a short
        // sound could be over before a later look.
        ASSERT_FALSE(effects->IsPlaying()) << pack;
        Tap(pack, 0);
        EXPECT_TRUE(effects->IsPlaying()) << pack;
    }
}

TEST_F(ChapterScreensTest, TheLessonsFingerTapsBesideTheStartButtonsLabelAndStaysOnTheScreen) {
    constexpr float kWidestRing = 1.6f;  // the tap's ring swells to this scale, as the finger's template has it
    // Checks one instant of the hand. Ring and glove must miss the label, yet the middle of the
    // tap must reach the button, so the finger may lie on the button but not over its words.
    const auto expectBeside = [](const std::string& button) {
        SCOPED_TRACE(fmt::format("{} at {}", button, Screen::Aspect()));
        const Ref<Object> hand = Shown("Pointer/Glove");
        ASSERT_TRUE(hand);
        const Rect glove = *UiProbe::ScreenRect(*hand);
        const Object& light = *hand->Parent()->Parent()->Find("Light");
        const Rect tap = *UiProbe::ScreenRect(light);
        // The measured size depends on the light's current scale, so it is divided by that and
        // then taken at the widest. Measured 50 pixels at scale 0.5, the half is 50 * 0.5 * 1.6 /
        // 0.5 = 80: a ring 160 wide where the unscaled light is 100.
        const Vec2 ringHalf = tap.Size() * 0.5f * kWidestRing / light.LocalScale().x;
        const Rect ring{tap.Center() - ringHalf, tap.Center() + ringHalf};
        // The lines of the label, in the middle of its box.
        const Object& text = *Shown(button + "/Label");
        const Rect box = *UiProbe::ScreenRect(text);
        // The layout size is in the text's own units, and the box's pixels over its width convert
        // them. A text 100 by 40 in a box 200 units wide and 300 pixels across gives a factor of
        // 1.5 and halves of 75 and 30. The x factor serves the height too, which presumes an even
        // scale.
        const Vec2 half = text.Get<Text>()->Layout().size * 0.5f * box.Size().x / text.Get<RectTransform>()->Width();
        const Rect label{box.Center() - half, box.Center() + half};
        EXPECT_FALSE(Meet(ring, label));
        EXPECT_FALSE(Meet(glove, label));
        EXPECT_TRUE(UiProbe::Reaches(tap.Center(), *Shown(button)));
        const Vec2 screen = Screen::Size();
        EXPECT_TRUE(glove.min.x >= 0 && glove.min.y >= 0 && glove.max.x <= screen.x && glove.max.y <= screen.y);
    };
    // The hand bobs as it taps, and stays on its side of the button all the while.
    const auto expectBesideAsItBobs = [&](const std::string& button) {
        const auto tapAt = [] { return UiProbe::ScreenRect(*Shown("finger(Clone)/Light"))->Center(); };
        const Vec2 first = tapAt();
        // Six looks, 0.15 seconds apart, cover 0 to 0.75 seconds of the motion. The spot tapped
        // may drift by less than one pixel from where it was first.
        for (int step = 0; step < 6; ++step) {
            expectBeside(button);
            EXPECT_LT(glm::distance(tapAt(), first), 1.0f) << button << " at " << Screen::Aspect();
            RunSeconds(0.15f);
        }
    };
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        OpenMap(0);
        expectBesideAsItBobs("PanelSelectChapter(Clone)/Way/Start");
        OpenHub(kTank, 0);
        expectBesideAsItBobs("PanelSelectTank(Clone)/Way/Start");
    }
}

TEST_F(ChapterScreensTest, BackFromTheFirstGoalTheFingerPointsAtTheMapsStartAgain) {
    const std::string finger = "PanelSelectChapter(Clone)/Way/Start/finger(Clone)";
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "the back key" : "the close button");
        OpenMap(0);
        ASSERT_TRUE(Shown(finger));
        Tap("PanelSelectChapter(Clone)/Way/Start");
        ASSERT_TRUE(PanelLevelGoal::bePanelActive());
        // The finger must go while the goal is open, so that seeing it after the closing proves a
        // return and not a leftover.
        EXPECT_FALSE(Shown(finger));
        if (byKey) {
            PressBackKey();
        } else {
            Tap("Close");
        }
        ASSERT_FALSE(PanelLevelGoal::bePanelActive());
        EXPECT_TRUE(Shown(finger));
    }
}

TEST_F(ChapterScreensTest, TheMapOpensOnTheNextChapterAndRefusesThoseBeyondIt) {
    // Set before the map opens, so that the stop is drawn with it. The value 1 shows Star1 alone,
    // neither Star0 nor Star2.
    Data::self->chapterStars[5] = 1;
    OpenMap(6);
    EXPECT_EQ(Shown("Marker")->Position(), Shown(Stop(6))->Position());
    EXPECT_TRUE(Shown("Chapter5/Star1"));
    EXPECT_FALSE(Shown("Chapter5/Star0") || Shown("Chapter5/Star2"));
    // Six passed chapters are 0 to 5, so 5, 6 and 7 show the three lock states side by side. The
    // expected picture depends on the chapter's own type as well as on the lock.
    for (const auto& [i, lock] :
         {std::pair{5, ChapterLock::Passed}, {6, ChapterLock::Next}, {7, ChapterLock::Locked}}) {
        const ChapterTargetType type = ChapterMgr::self->chaptersCtrl[i].chapterType;
        EXPECT_TRUE(Shown(Stop(i))->Get<Image>()->sprite == ChapterItem::getChapterImgType(type, lock)) << i;
    }
    Tap(Stop(7));
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());
    Tap(Stop(5));
    EXPECT_EQ(Data::self->selectChapterI, 5);
    EXPECT_EQ(TextOf("Briefing/Number"), "6");
}

TEST_F(ChapterScreensTest, TheGoalIsPutIntoWords) {
    // In order the texts mean: defeat the steel wrecker king, defeat 60 virus monsters, rescue 3
    // small animals, defeat 5 waves of virus monsters, hold the position for 120 seconds, reach
    // the finish. Each index listed has another kind of goal.
    for (const auto& [chapterI, words] : {std::pair{0, "击败钢铁破坏王"},
                                          {1, "击败60只病毒怪"},
                                          {3, "拯救3只小动物"},
                                          {5, "击败5波病毒怪"},
                                          {6, "坚守阵地120秒"},
                                          {7, "抵达终点"}}) {
        OpenGoal(chapterI);
        EXPECT_EQ(TextOf("Briefing/Goal"), words);
    }
}

TEST_F(ChapterScreensTest, TheIntroRefusesTheBackKeyAndSurvivesOneLongFrame) {
    OpenMap(0);
    const int backActions = UiMgr::self->PanelAction.Count();
    // With no wait after the tap, the first back press falls into the goal's intro and must do
    // nothing. By the second press the intro is over and the goal closes.
    Tap("Start", 0);
    PressBackKey();
    ASSERT_TRUE(PanelLevelGoal::bePanelActive());
    PressBackKey();
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());

    PanelLevelGoalEndLess::OpenPanel();
    // One frame of length 5 carries the intro past its end in a single step; UpLv on show
    // afterwards tells that the panel still reached its final state.
    RunFrames(1, 5);
    RunSeconds(kSettleSeconds);
    EXPECT_TRUE(Shown("UpLv"));
    Tap("Close");
    EXPECT_TRUE(PanelSelectChapter::bePanelActive());
    // Back at the count taken before either goal opened: neither panel has left a back action
    // behind.
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
}

// So that the map, or a screen left open over it, is drawn only where something moves that tells the player more.
TEST_F(ChapterScreensTest, TheDecorationOfTheMapAndOfTheScreensOverItMovesAsTheyOpenAndComesToRest) {
    OpenMap(12);
    ExpectDecorationToComeToRest(PanelSelectChapter::self->Owner());
    OpenGoal(3);
    ExpectDecorationToComeToRest(PanelLevelGoal::self->Owner());
    PanelLevelGoal::self->exitPanel();

    PanelLevelGoalEndLess::OpenPanel();
    RunSeconds(kSettleSeconds);
    ExpectDecorationToComeToRest(PanelLevelGoalEndLess::self->Owner());
    PanelLevelGoalEndLess::self->exitPanel();

    PanelBossGoal::OpenPanel();
    RunSeconds(kSettleSeconds);
    ExpectDecorationToComeToRest(PanelBossGoal::self->Owner());
    PanelBossGoal::self->Owner().Hide();

    using Open = Object& (*)();
    // Every lambda has a type of its own, and a braced list needs one common type; the unary plus
    // turns each captureless lambda into a plain function pointer.
    for (const Open open : {+[]() -> Object& {
                                PanelGiftDino::OpenPanel();
                                return PanelGiftDino::self->Owner();
                            },
                            +[]() -> Object& {
                                PanelGiftJqr::OpenPanel({});
                                return PanelGiftJqr::self->Owner();
                            },
                            +[]() -> Object& {
                                PanelGiftZqLW::OpenPanel({});
                                return PanelGiftZqLW::self->Owner();
                            }}) {
        Object& pack = open();
        RunSeconds(kSettleSeconds);
        ExpectDecorationToComeToRest(pack);
        pack.Hide();
    }

    PanelGameShop::OpenPanel();
    RunSeconds(kSettleSeconds);
    for (const char* page : {"Tabs/Gold", "Tabs/Diamond", "Tabs/Gift"}) {
        SCOPED_TRACE(page);
        Tap(page);
        ExpectDecorationToComeToRest(PanelGameShop::self->Owner());
    }
}

TEST_F(ChapterScreensTest, EveryChapterOfTheTableHasItsScene) {
    const auto& chapters = ChapterMgr::self->chaptersCtrl;
    // Ties the table's length to ChapterMaxNum, the bound by which the tests above walk the stops.
    ASSERT_EQ(chapters.Count(), Data::ChapterMaxNum);
    for (const auto& chapter : chapters) {
        EXPECT_TRUE(Scenes::Exists(chapter.chapterName)) << chapter.chapterName;
    }
    EXPECT_TRUE(Scenes::Exists(BtnEndless::kSceneName));
}

TEST_F(ChapterScreensTest, ABrokenRoleIsSentForRepairUntilThatIsDeclined) {
    Data::self->SaveOf(kPlane, 0).Hp = 0;
    OpenMap(0);
    OpenGoal(0);
    PanelLevelGoal::self->BtnStart(false, true);
    RunSeconds(kSettleSeconds);
    EXPECT_FALSE(IsLoading());
    // Closing the prompt declines the repair and the start goes on, with the plane's durability
    // still 0. No wait follows, so the loading panel is caught while it is up.
    Tap("PanelGameRepair(Clone)/Card/Close", 0);
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(Data::self->SaveOf(kPlane, 0).Hp, 0);
}

TEST_F(ChapterScreensTest, TwoBrokenRolesAreRepairedInTurnBeforeTheStart) {
    Data::self->SaveOf(kTank, 0).Hp = 0;
    Data::self->SaveOf(kPlane, 0).Hp = 0;
    // Exactly the price of two repairs, so the count of 0 at the end shows that both were paid
    // for.
    SetItemCount(kCoins, 2 * RoleCostData::self->getRepairCost(0)->costNum);
    OpenMap(0);
    OpenGoal(0);
    PanelLevelGoal::self->BtnStart(true, true);
    RunSeconds(kSettleSeconds);
    // The tank's prompt comes first and the plane's follows under the same path. Loading may begin
    // only after the second, hence the check for no loading in between.
    Tap("PanelGameRepair(Clone)/Card/Repair");
    EXPECT_GT(Data::self->SaveOf(kTank, 0).Hp, 0);
    EXPECT_FALSE(IsLoading());
    Tap("PanelGameRepair(Clone)/Card/Repair", 0);
    EXPECT_GT(Data::self->SaveOf(kPlane, 0).Hp, 0);
    EXPECT_EQ(ItemCount(kCoins), 0);
    EXPECT_TRUE(IsLoading());
}

TEST_F(ChapterScreensTest, AnEndlessRunCostsOneEnergyOrOpensThePrompt) {
    WriteContent("scenes/EndLessMode.json", "{}");
    SetItemCount(ItemID::Physical, 0);
    OpenMap(0);
    Tap("Endless");
    Tap("Start");
    EXPECT_TRUE(HasOpened("PanelHeartTips"));
    PressBackKey();
    // Two units rather than one, so that a start charging twice would be seen as 0 instead of 1.
    SetItemCount(ItemID::Physical, 2);
    Tap("Start", 0);
    EXPECT_EQ(ItemCount(ItemID::Physical), 1);
}

TEST_F(ChapterScreensTest, TheShowcaseOffersTheBestUnownedRoleThenALevelThenARepair) {
    // With bePopRole set the showcase puts forward roles not owned yet; the repair tests clear it,
    // so that an unowned role does not take the place of the one to repair.
    TarvelManager::GetInstance().bePopRole = true;
    OpenGoal(2);
    EXPECT_EQ(Offer().roleType, kPlane);
    EXPECT_EQ(Offer().roleI, 6);
    Tap("TankTab");
    EXPECT_EQ(Offer().roleI, 5);
    EXPECT_TRUE(Shown("UnLock") && Shown("TankTab/Mark") && !Shown("PlaneTab/Mark"));

    // Starts at 1 since tank 0 is owned already. With the others bought and at top level, tank 0
    // is the single one with a level to gain, so it is offered although tank 2 is selected.
    for (int i = 1; i < Data::RoleCount(kTank); ++i) {
        GameDataSave::BuyRole(kTank, i);
        GameDataSave::AddMaxLevel(kTank, i);
    }
    Selection(kTank) = 2;
    OpenGoal(0);
    EXPECT_EQ(Offer().roleI, 0);
    EXPECT_TRUE(Shown("UpLv"));

    // Now no tank is left to buy or raise, and the offer falls back to the selected tank 2, with a
    // repair.
    GameDataSave::AddMaxLevel(kTank, 0);
    OpenGoal(0);
    EXPECT_EQ(Offer().roleI, 2);
    Tap("Repair");
    EXPECT_TRUE(HasOpened("PanelRepairTips"));
}

/// A showcase at the top level offers a repair: its price is what the repair of that damage takes, and once the
/// tank is whole, there is none.
TEST_F(ChapterScreensTest, TheShowcasesRepairAsksWhatItTakesAndNothingOnceWhole) {
    // hpPercent is the share of durability left, not the share lost; price is the number of coins
    // the showcase must ask.
    struct Damage {
        int hpPercent;
        int price;
    };
    TarvelManager::GetInstance().bePopRole = false;
    GameDataSave::AddMaxLevel(kTank, 0);
    // The price climbs as durability falls, 30 at 99 percent and 100 at 50, and stops at 150: 1
    // percent left costs as much as none.
    for (const Damage damage : {Damage{99, 30}, Damage{50, 100}, Damage{1, 150}, Damage{0, 150}}) {
        SCOPED_TRACE(damage.hpPercent);
        Data::SavePlayer& tank = Data::self->SaveOf(kTank, 0);
        // The product is formed first: with MaxHp 200 and 50 percent, 200 * 50 / 100 is 100,
        // whereas hpPercent / 100 alone would be 0 for every entry here.
        tank.Hp = tank.MaxHp * damage.hpPercent / 100;
        SetItemCount(kCoins, 1000);
        OpenGoal(0);
        EXPECT_EQ(TextOf("Buy/Repair/Price/Coins/Amount"), std::to_string(damage.price));
        Tap("Buy/Repair");
        Tap(PanelRepairTips::self->btnRepair->Path());
        EXPECT_EQ(ItemCount(kCoins), 1000 - damage.price);
        EXPECT_EQ(tank.Hp, tank.MaxHp);
        EXPECT_TRUE(Shown("Buy/Repair"));
        EXPECT_FALSE(Shown("Buy/Repair/Price/Coins"));
    }
}

/// The start asks for a repair of a wreck only, so the tabs tell what a worn tank or plane in use has left, whichever
/// role the showcase offers, until it is repaired.
TEST_F(ChapterScreensTest, TheTabsTellTheDurabilityLeftOfAWornRoleInUse) {
    TarvelManager::GetInstance().bePopRole = false;
    GameDataSave::AddMaxLevel(kTank, 0);
    Data::SavePlayer& tank = Data::self->SaveOf(kTank, 0);
    // An eighth is at most 12.5 percent, and the tab must read 12%.
    tank.Hp = tank.MaxHp / 8;
    SetItemCount(kCoins, 1000);
    OpenGoal(0);
    EXPECT_EQ(TextOf("TankTab/Worn/Share"), "12%");
    EXPECT_FALSE(Shown("PlaneTab/Worn"));
    Tap("PlaneTab");
    EXPECT_EQ(TextOf("TankTab/Worn/Share"), "12%");
    Tap("TankTab");
    Tap("Buy/Repair");
    Tap(PanelRepairTips::self->btnRepair->Path());
    EXPECT_EQ(tank.Hp, tank.MaxHp);
    EXPECT_FALSE(Shown("TankTab/Worn"));
}

/// The role in the showcase, with its tricks, keeps clear of the tabs beside it and of what they tell of a worn role,
/// whichever tank or plane is in use, on any screen shape.
TEST_F(ChapterScreensTest, TheShowcasesRoleKeepsClearOfTheTabs) {
    constexpr float kWatchSeconds = 6;
    TarvelManager::GetInstance().bePopRole = false;
    RoleReach role;
    for (const RoleType type : {kTank, kPlane}) {
        for (int roleI = 0; roleI < Data::RoleCount(type); ++roleI) {
            GameDataSave::BuyRole(type, roleI);
            Data::SavePlayer& save = Data::self->SaveOf(type, roleI);
            // Half durability for each role makes the Worn marks appear on both tabs whatever the
            // selection, so they are there to be measured.
            save.Hp = save.MaxHp / 2;
        }
    }
    for (const char* size : {"1280x720", "1024x768", "1800x700"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        for (const RoleType type : {kTank, kPlane}) {
            for (int roleI = 0; roleI < Data::RoleCount(type); ++roleI) {
                Selection(type) = roleI;
                OpenGoal(0);
                if (type == kPlane) {
                    Tap("PlaneTab");
                }
                const Object& showcase = type == kTank ? Offer().tankTF->Owner() : Offer().planeTF->Owner();
                Rect reach = RoleReach::kNothing;
                // RunFrames(2) and the step of two frame lengths go together, so about 6 seconds
                // are watched with every second frame measured. The joined rectangle covers each
                // pose seen, which is stricter than testing one pose at a time.
                for (float seconds = 0; seconds < kWatchSeconds; seconds += 2 * kFrame) {
                    RunFrames(2);
                    reach = RoleReach::Joined(reach, role.Of(showcase));
                }
                SCOPED_TRACE(fmt::format("{} {} at {}", type == kTank ? "tank" : "plane", roleI, size));
                for (const char* beside : {"TankTab", "TankTab/Worn", "PlaneTab", "PlaneTab/Worn"}) {
                    ASSERT_TRUE(Shown(beside)) << beside;
                    EXPECT_FALSE(Meet(reach, *UiProbe::ScreenRect(*Shown(beside)))) << "meets " << beside;
                }
            }
        }
    }
}

TEST_F(ChapterScreensTest, AnUnlockTakesItsPriceOnceAndMovesTheOfferOn) {
    TarvelManager::GetInstance().bePopRole = true;
    // Starting at 2 leaves tank 1 as the only one to unlock, so its price is the one read below.
    // Seven above that price is put in, and a single charge leaves exactly 7.
    for (int i = 2; i < Data::RoleCount(kTank); ++i) {
        GameDataSave::BuyRole(kTank, i);
    }
    Selection(kTank) = 0;
    const CostDatas price = RoleCostData::self->CostOf(kTank, 1).buyRoleCost;
    const int currency = static_cast<int>(price.costType);
    SetItemCount(currency, price.costNum + 7);
    OpenGoal(0);
    Tap("UnLock");
    EXPECT_EQ(ItemCount(currency), 7);
    EXPECT_EQ(Selection(kTank), 1);
    // The bought tank is in use at once, and with no tank left to unlock the offer turns to
    // raising a level, that of tank 5.
    EXPECT_EQ(Offer().roleI, 5);
    EXPECT_TRUE(Shown("UpLv"));
}

}  // namespace
