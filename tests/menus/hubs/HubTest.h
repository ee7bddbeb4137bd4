#pragma once

#include "engine/core/Json.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "services/sdk/TarvelManager.h"
#include "shop/rewards/PanelSevenLogin.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "tests/game_support/GameTest.h"

/// The game with its garage, worked by taps. It is online, and has no videos unless the settings say so. Its phone card
/// asks for no notice after the day's login, which would come up over the hub when the title screen is reached by the
/// back key before its intro is over. For the same reason the day's sign-in counts as made.
class HubTest : public UnbootedGameTest {
protected:
    static constexpr int kDiamonds = 1;
    static constexpr int kCoins = 2;
    static constexpr RoleType kTank = RoleType::T_Tank;
    static constexpr RoleType kPlane = RoleType::T_Plane;
    static constexpr auto kNoVideos =
        R"({"online": true, "host": {"returns": {"getVideoPosInfo": "", "getPcardType": "CM"}}})";

    /// Longer than any intro, role change or the click gate.
    static constexpr float kSettleSeconds = 1.2f;

    void Start(const std::string& settings = kNoVideos) {
        Settings::Apply(Json::Parse(settings));
        Boot();
        Templates::Build("garage/PanelCarport", Json());
        Templates::Build("collection/PartnerPort", Json());
        RunFrames(2);
        TarvelManager::GetInstance().bePopRole = false;
        PanelSevenLogin::saveGetLoginRewardNum = 1;
        PanelSevenLogin::saveGetLoginRewardDay = DateTime::Now().DayOfYear();
    }

    static int& Selection(RoleType type) { return type == kTank ? Data::self->curPlayerI : Data::self->curFollowCI; }

    static void CloseAllPanels() {
        for (const Ref<StackedPanel>& panel : UiMgr::self->uiCanvas->GetAllInChildren<StackedPanel>()) {
            panel->Owner().Hide();
        }
    }

    /// Closes all panels, and opens the hub on that role.
    void OpenHub(RoleType type, int roleI, bool fromChapters = false) {
        CloseAllPanels();
        Selection(type) = roleI;
        if (type == kTank) {
            PanelSelectTank::OpenPanel(fromChapters, true, false, true);
        } else {
            PanelSelectPlane::OpenPanel(fromChapters, true, false, true);
        }
        RunSeconds(kSettleSeconds);
    }

    /// The last shown object whose path ends so; empty if there is none.
    static Ref<Object> Shown(const std::string& path) {
        Ref<Object> found;
        UiMgr::self->uiCanvas->Visit(Hidden::Skip, [&](Object& object) {
            found = object.PathEndsWith(path) ? &object : found;
            return true;
        });
        return found;
    }

    static std::string TextOf(const std::string& path) { return Shown(path) ? Shown(path)->Get<Text>()->text : ""; }

    void Tap(const std::string& path, float thenWait = kSettleSeconds) {
        const Ref<Object> button = Shown(path);
        ASSERT_TRUE(button) << path << " is hidden";
        const Vec2 centre = UiProbe::ScreenRect(*button)->Center();
        ASSERT_TRUE(UiProbe::Reaches(centre, *button)) << path << " is covered";
        Input::InjectPress(centre);
        RunFrames(1);
        Input::InjectRelease();
        RunFrames(1);
        RunSeconds(thenWait);
    }

    static void ExpectInReach(Object& button) {
        const Rect rect = *UiProbe::ScreenRect(button);
        const Rect screen{Vec2(0), Screen::Size()};
        SCOPED_TRACE(fmt::format("{} at {}", button.Path(), Screen::Aspect()));
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max));
        EXPECT_TRUE(UiProbe::Reaches(rect.Center(), button));
    }

    static void ExpectAllInReach(const Object& root) {
        for (const Ref<Button>& button : root.GetAllInChildren<Button>()) {
            ExpectInReach(button->Owner());
        }
    }

    void PressBackKey() {
        Input::InjectKey(Key::Escape, true);
        RunFrames(1);
        Input::InjectKey(Key::Escape, false);
        RunSeconds(kSettleSeconds);
    }

    /// Where each thing that only decorates a screen lies: its rays, its lamps and the pictures of what it offers.
    static std::vector<Mat4> DecorationsOf(const Object& screen) {
        std::vector<Mat4> placements;
        screen.Visit(Hidden::Skip, [&](const Object& object) {
            const std::string& name = object.Name();
            if (name == "Rays" || name == "Light" || name == "Picture" || name.starts_with("Bulb")) {
                placements.push_back(object.WorldMatrix());
            }
            return true;
        });
        return placements;
    }

    /// A screen's decoration moves as it opens and stands still a few seconds later, so that a screen left open is
    /// drawn only where something that tells the player more moves.
    void ExpectDecorationToComeToRest(const Object& screen) {
        SCOPED_TRACE(screen.Path());
        const std::vector<Mat4> opening = DecorationsOf(screen);
        ASSERT_FALSE(opening.empty());
        RunSeconds(0.5f);
        EXPECT_TRUE(DecorationsOf(screen) != opening) << "the decoration stands still as the screen opens";
        RunSeconds(4.5f);
        const std::vector<Mat4> resting = DecorationsOf(screen);
        RunSeconds(1);
        EXPECT_TRUE(DecorationsOf(screen) == resting) << "the decoration still moves";
    }

    /// Whether a panel of that class is shown.
    bool HasOpened(const std::string& className) const {
        const auto isWanted = [&](const Ref<Component>& part) { return part->Class().Name() == className; };
        return std::ranges::any_of(UiMgr::self->uiCanvas->GetAllInChildren<Component>(), isWanted);
    }
};
