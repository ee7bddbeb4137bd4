#include <bit>
#include <random>
#include <set>

#include "engine/audio/FullScreenMovie.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Java.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/UiProbe.h"
#include "framework/time/TimeScale.h"
#include "hud/GamePanel.h"
#include "player/tank/Player.h"
#include "playtest/ErrorLines.h"
#include "playtest/Menus.h"
#include "playtest/Registry.h"
#include "playtest/monkey/AdvancedSave.h"
#include "playtest/monkey/WayHome.h"
#include "state/Data.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

// Random but legal input on the real game, to find what crashes it, logs an error or leaves the player with no way on.
namespace {

constexpr float kWayHomeEvery = 5 * 60;  // game seconds of monkey play between two tries of the way home
constexpr float kLongestWithoutPress = 60;
constexpr int kFramesBetweenLooks = 9;  // at which the panels and chapters that are shown are noted

constexpr std::array<std::string_view, 4> kWaysOn = {"Start", "Next", "Accept", "Skip"};
constexpr int kWayOnWeight = 12;

const std::array kKeys = {Key::A, Key::D, Key::J, Key::K, Key::Digit1, Key::Space, Key::Escape};
constexpr std::array<std::string_view, kKeys.size()> kKeyNames = {"A", "D", "J", "K", "1", "space", "back"};

/// The kinds of input, by how often each is chosen in a hundred.
enum class Act { TapShown, TapAnywhere, Drag, Key, Pause, Focus, LongFrame, JavaFailure, Idle };
constexpr std::array<std::pair<Act, int>, 9> kActs = {{
    {Act::TapShown, 40},
    {Act::TapAnywhere, 8},
    {Act::Drag, 12},
    {Act::Key, 25},
    {Act::Pause, 3},
    {Act::Focus, 3},
    {Act::LongFrame, 3},
    {Act::JavaFailure, 3},
    {Act::Idle, 3},
}};

/// Of those that say no more of themselves.
constexpr std::array<std::string_view, 9> kActNames = {
    "", "", "", "", "pause", "focus", "long frame", "lost Java answers", "idle",
};

std::string PanelName(const Object& object) {
    std::string name(object.Name());
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) {
        name.resize(clone);
    }
    return name;
}

class Monkey {
public:
    Monkey(Playtest& game, std::uint64_t seed) : game(game), random(seed) {}

    /// Plays for that many game minutes in all, the ways home included, and goes home at the end. With a number of
    /// actions, it stops after the last of them and stays where it is, so that a script can look at the state that
    /// led to a fault.
    bool Play(float minutes, std::optional<int> mostActions) {
        const double start = Time::PreciseRealNow();
        double nextWayHome = start + kWayHomeEvery;
        while (Time::PreciseRealNow() - start < minutes * 60 && !stuck) {
            if (mostActions && actions >= *mostActions) {
                return true;
            }
            if (Time::PreciseRealNow() >= nextWayHome || withoutPress >= kLongestWithoutPress) {
                TryWayHome();
                nextWayHome = Time::PreciseRealNow() + kWayHomeEvery;
            }
            Do(Choose());
        }
        if (!stuck) {
            TryWayHome();
        }
        return !stuck;
    }

    bool HasFailed() const { return stuck || errors.Count() > 0; }

    Json Report() const {
        Json report = Json::MakeObject({{"stuck", stuck ? Json(whyStuck) : Json(false)},
                                        {"panels", Names(panels)},
                                        {"scenes", Names(scenes)},
                                        {"chapters", Names(chapters)},
                                        {"ways_home", waysHome},
                                        {"actions", actions},
                                        {"minutes", Time::PreciseRealNow() / 60},
                                        {"quit_requests", game.QuitRequests()},
                                        {"checksum", fmt::format("{:08x}", checksum)}});
        errors.Report(report);
        return report;
    }

private:
    template <class Name>
    static Json Names(const std::set<Name>& names) {
        Json list = Json::MakeArray();
        for (const Name& name : names) {
            list.Add(name);
        }
        return list;
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    Vec2 AnyPixel() {
        const Vec2 size = Screen::Size();
        return {Between(0.0F, size.x - 1), Between(0.0F, size.y - 1)};
    }

    Act Choose() {
        int roll = Between(0, 99);
        for (const auto& [act, share] : kActs) {
            if (roll < share) {
                return act;
            }
            roll -= share;
        }
        return Act::Idle;
    }

    /// Each action goes to the log, so that a fault can be followed to what led to it.
    void Trace(std::string_view what) const {
        Log::Info("monkey at minute {:.2f}, action {}: {}{}", Time::PreciseRealNow() / 60, actions, what,
                  TimeScale::GetCurIsPause() ? " (paused)" : "");
    }

    void Do(Act act) {
        ++actions;
        if (act >= Act::Pause) {
            Trace(kActNames[static_cast<int>(act)]);
        }
        Mix(static_cast<std::uint32_t>(act));
        switch (act) {
            case Act::TapShown:
                return TapShown();
            case Act::TapAnywhere:
                return TapAnywhere();
            case Act::Drag:
                return Drag();
            case Act::Key:
                return HoldKey();
            case Act::Pause:
                return Interrupt(&World::NotifyPause, true);
            case Act::Focus:
                return Interrupt(&World::NotifyFocus, false);
            case Act::LongFrame:
                return Frame(Between(0.1F, 2.0F));
            case Act::JavaFailure:
                return DropJavaAnswers();
            case Act::Idle:
                return Frames(Between(1, 150));
        }
    }

    /// Buttons that lead on count for several, so that the monkey goes far into the game.
    void TapShown() {
        List<Ref<Object>> shown = UiProbe::Tappable();
        if (shown.empty()) {
            return Frames(Between(1, 20));
        }
        for (const Ref<Object>& object : shown.Copy()) {
            if (std::ranges::count(kWaysOn, object->Name()) > 0) {
                shown.insert(shown.end(), kWayOnWeight - 1, object);
            }
        }
        const Object& chosen = *shown[Between(0, ToInt(shown.size()) - 1)];
        Trace(chosen.Path());
        const std::optional<Rect> rect = UiProbe::ScreenRect(chosen);
        TapAt(rect ? rect->Center() : AnyPixel());
    }

    void TapAnywhere() {
        const Vec2 pixel = AnyPixel();
        Trace(fmt::format("tap at {:.0f}, {:.0f}", pixel.x, pixel.y));
        TapAt(pixel);
    }

    void TapAt(Vec2 pixel) {
        Input::InjectPress(pixel);
        Frames(Between(1, 4));
        Input::InjectRelease();
        Frames(Between(1, 30));
    }

    /// On the stick when it is shown, half the time; elsewhere from anywhere.
    void Drag() {
        const Ref<Object> stick = Playtest::FindShown("GamePanel/GroundControls/Stick");
        const std::optional<Rect> rect = stick ? UiProbe::ScreenRect(*stick) : std::nullopt;
        Vec2 at = rect && Between(0, 1) == 0 ? rect->Center() : AnyPixel();
        Trace(fmt::format("drag from {:.0f}, {:.0f}", at.x, at.y));
        Input::InjectPress(at);
        Frame();
        for (int steps = Between(1, 60); steps > 0; --steps) {
            at = glm::clamp(at + Vec2(Between(-40.0F, 40.0F), Between(-40.0F, 40.0F)), Vec2(0), Screen::Size() - 1.0F);
            Input::InjectMove(at);
            Frame();
        }
        Input::InjectRelease();
        Frame();
    }

    void HoldKey() {
        // The back key is a seventh of the presses, so that the monkey does not only leave what it has opened.
        const int chosen = Between(0, ToInt(kKeys.size()) - 1);
        const Key key = kKeys[chosen];
        Trace(fmt::format("key {}", kKeyNames[chosen]));
        Input::InjectKey(key, true);
        Frames(key == Key::Escape ? 1 : Between(1, 90));
        Input::InjectKey(key, false);
        Frame();
    }

    /// Loses and regains the window's focus, or is minimised and restored.
    void Interrupt(void (*notify)(bool), bool isLost) {
        Input::InjectReleaseAll();
        notify(isLost);
        Frames(Between(1, 90));
        notify(!isLost);
        Frame();
    }

    /// The host's answers to a method that the game has just called are lost for a while.
    void DropJavaAnswers() {
        const Json calls = game.TakeJavaCalls();
        if (calls.Count() == 0) {
            return Frame();
        }
        const std::string method = calls[Between(0, ToInt(calls.Count()) - 1)]["method"].AsString();
        Java::Hold(method);
        Frames(Between(1, 300));
        Java::Hold(method, false);
    }

    void TryWayHome() {
        ++waysHome;
        Input::InjectReleaseAll();
        if (const std::optional<std::string> why = WayHome::Go(game)) {
            stuck = true;
            whyStuck = fmt::format("minute {:.1f}, after {} actions: {}", Time::PreciseRealNow() / 60, actions, *why);
        }
        withoutPress = 0;
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
        }
    }

    void Frame(float seconds = Playtest::kFrame) {
        game.RunFrame(seconds);
        Observe();
    }

    void Mix(std::uint32_t value) {
        constexpr std::uint32_t kMix = 16777619;
        checksum = (checksum ^ value) * kMix;
    }

    void Observe() {
        if (Player::self) {
            Mix(std::bit_cast<std::uint32_t>(Player::self->Owner().Position().z));
            Mix(static_cast<std::uint32_t>(Player::self->curHp));
        }
        Mix(static_cast<std::uint32_t>(LItemManager::Instance().CountOf(static_cast<int>(ItemEnum::Coin))));
        if (++frames % kFramesBetweenLooks == 0) {
            Look();
        }
    }

    /// Notes what is shown, and whether anything takes a press.
    void Look() {
        for (const Ref<Object>& panel : ShownPanels()) {
            panels.insert(PanelName(*panel));
        }
        scenes.insert(Scenes::Current());
        if (Data::self && Data::self->beGameRunning) {
            chapters.insert(Data::self->selectChapterI);
        }
        const bool isWaiting = FullScreenMovie::IsPlaying() || IsShown("PanelLoading");
        const bool takesPresses = isWaiting || !UiProbe::Tappable().empty();
        withoutPress = takesPresses ? 0 : withoutPress + kFramesBetweenLooks * Playtest::kFrame;
    }

    Playtest& game;
    std::mt19937_64 random;
    ErrorLines errors;
    std::set<std::string> panels;
    std::set<std::string> scenes;
    std::set<int> chapters;
    bool stuck = false;
    std::string whyStuck;
    float withoutPress = 0;
    int waysHome = 0;
    int actions = 0;
    int frames = 0;
    std::uint32_t checksum = 0;
};

struct MonkeyRun {
    float minutes = 0;
    std::string save;
    std::optional<int> mostActions;

    /// Takes "[MINUTES] [--minutes M] [--save fresh|advanced] [--actions N]".
    static MonkeyRun Take(Arguments& arguments) {
        MonkeyRun run;
        if (const std::optional<std::string> actions = arguments.Option("--actions")) {
            run.mostActions = std::stoi(*actions);
        }
        const float minutes = arguments.NumberOption("--minutes", 0);
        run.save = arguments.Option("--save").value_or("fresh");
        run.minutes = arguments.IsEmpty() ? minutes : arguments.Number("MINUTES");
        arguments.Finish();
        if (run.minutes <= 0) {
            throw std::invalid_argument("give the game minutes, as MINUTES or --minutes");
        }
        if (run.save != "fresh" && run.save != "advanced") {
            throw std::invalid_argument("--save is fresh or advanced, not " + run.save);
        }
        return run;
    }

    /// On a game that has just been launched, or that it launches, so that the log's errors of the start count too.
    Outcome Play(Playtest& game, bool launches) const {
        Monkey monkey(game, game.Seed());
        if (launches) {
            game.Launch();
        }
        if (save == "advanced") {
            MakeAdvancedSave(game);
        }
        monkey.Play(minutes, mostActions);
        Json report = monkey.Report();
        report.Set("seed", static_cast<double>(game.Seed()));
        report.Set("save", save);
        return {report, !monkey.HasFailed()};
    }
};

Outcome PlayMonkey(Playtest& game, Arguments& arguments) {
    return MonkeyRun::Take(arguments).Play(game, true);
}

const Mode kMonkey("monkey [MINUTES] [--minutes M] [--save fresh|advanced]",
                   "random taps, drags, keys, pauses, focus changes, long frames and lost Java answers from the title "
                   "screen on; fails on an error or when no way leads back to a hub",
                   PlayMonkey);

/// So that a script can look at where a run of the monkey ended.
const Command kMonkeyCommand("monkey [MINUTES] [--minutes M] [--save fresh|advanced] [--actions N]",
                             "the monkey mode, from where the script stands; fails as it does. With a number of "
                             "actions it stops after the last and does not go home",
                             [](Playtest& game, Arguments& arguments) {
                                 const Outcome outcome = MonkeyRun::Take(arguments).Play(game, false);
                                 if (!outcome.passed) {
                                     throw std::runtime_error(outcome.report.Dump());
                                 }
                                 return outcome.report;
                             });

}  // namespace
