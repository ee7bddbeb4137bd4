#pragma once

#include "engine/platform/Java.h"
#include "framework/widgets/PanelShowTips.h"
#include "tests/menus/hubs/HubTest.h"

/// The packs on a new save, with the real pay configuration and the desktop's store, which pays at once. It counts
/// the charges that reach the payment SDK.
class GiftTest : public HubTest {
protected:
    void SetUp() override {
        Java::Listen([this](const JavaCall& call) { charges += call.method == "doCharge" ? 1 : 0; });
    }

    void TearDown() override { Java::Listen({}); }

    static bool Owns(RoleType type, int roleI) { return GameDataSave::BeHas(type, roleI); }

    /// A role's item count, which a second grant raises past 1.
    static int RoleCount(RoleType type, int roleI) { return ItemCount((type == kTank ? 10 : 20) + roleI); }

    static bool IsOpen(const std::string& panelName) { return UiMgr::self->IsPanelOpen(panelName); }

    /// Whether the toast is waiting or on screen.
    static bool Toasted(const std::string& word) {
        const PanelShowTips& tips = *UiMgr::self->panelShowTips;
        if (tips.words.Contains(word)) {
            return true;
        }
        for (const Ref<Object>& tip : tips.specialAniList) {
            for (const Ref<Text>& text : tip->GetAllInChildren<Text>()) {
                if (text->text == word) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Answers from the store and the adverts come when they come: waits for one, ten seconds at most.
    void RunUntil(const std::function<bool()>& isDone) {
        for (int frame = 0; frame < kFramesToWait && !isDone(); ++frame) {
            RunFrames(1);
        }
    }

    /// Online, with the answer of every video held back until `FinishHeldVideo`.
    void StartWithHeldVideos() {
        Java::Listen([this](const JavaCall& call) {
            if (call.method == "ShowWithCallbackName") {
                videoReceiver = std::get<std::string>(call.arguments[1]);
            }
        });
        Start(R"({"online": true, "host": {"answers": {"ShowWithCallbackName": null}}})");
    }

    /// Answers the held video: it was watched to its end.
    void FinishHeldVideo() {
        ASSERT_FALSE(videoReceiver.empty());
        Java::Send(videoReceiver, "OnSuccess", "1");
        RunFrames(2);
    }

    static constexpr int kFramesToWait = 450;

    int charges = 0;
    std::string videoReceiver;
};
