#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/Java.h"
#include "framework/widgets/PanelShowTips.h"
#include "framework/widgets/ShowWordTips.h"
#include "tests/menus/hubs/HubTest.h"

/// The game worked by taps, on a calendar the test sets, with a record of what was charged. Its phone card is the local
/// host's own, whose operator sells the monthly card.
class RewardsTest : public HubTest {
protected:
    static constexpr auto kUnicomCard =
        R"({"online": true, "host": {"simCard": "CU", "returns": {"getVideoPosInfo": ""}}})";

    ~RewardsTest() override { Java::Listen({}); }

    void Start(const std::string& settings = kUnicomCard) {
        Java::Listen([this](const JavaCall& call) {
            if (call.method == "doCharge") {
                charges.push_back(std::get<int>(call.arguments[0]));
            }
        });
        HubTest::Start(settings);
        // A new player's sign-in, which the hub tests count as made.
        PanelSevenLogin::saveGetLoginRewardNum = 0;
        PanelSevenLogin::saveGetLoginRewardDay = 0;
    }

    static void SetDay(int year, int month, int day) { WallClock::Set(DateTime(year, month, day, 10)); }

    /// Taps, and runs frame by frame, noting each toast that comes up.
    void Press(const std::string& path, float thenWait = kSettleSeconds) {
        NoteToasts();
        Tap(path, 0);
        RunNotingToasts(thenWait);
    }

    void RunNotingToasts(float seconds) {
        for (float waited = 0; waited < seconds; waited += kFrame) {
            NoteToasts();
            RunFrames(1);
        }
        NoteToasts();
    }

    /// The toasts since the last call, shown or still waiting.
    std::vector<std::string> TakeToasts() {
        NoteToasts();
        std::vector<std::string> all = std::exchange(toasts, {});
        for (const std::string& word : std::exchange(UiMgr::self->panelShowTips->words, {})) {
            all.push_back(word);
        }
        return all;
    }

    std::vector<int> charges;

private:
    void NoteToasts() {
        const List<Ref<ShowWordTips>> tips = UiMgr::self->panelShowTips->Owner().GetAllInChildren<ShowWordTips>();
        std::map<const Object*, std::string> nowShown;
        for (const Ref<ShowWordTips>& tip : tips) {
            if (tip->Owner().IsShown()) {
                nowShown[&tip->Owner()] = tip->wordTip->text;
            }
        }
        for (const auto& [object, text] : nowShown) {
            const auto before = shownTips.find(object);
            if (before == shownTips.end() || before->second != text) {
                toasts.push_back(text);
            }
        }
        shownTips = std::move(nowShown);
    }

    std::vector<std::string> toasts;
    std::map<const Object*, std::string> shownTips;
};
