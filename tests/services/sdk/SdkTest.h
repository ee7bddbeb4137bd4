#pragma once

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "framework/ui/UiMgr.h"
#include "framework/widgets/PanelShowTips.h"
#include "services/sdk/LBaseData.h"
#include "services/sdk/LTarvel.h"
#include "tests/game_support/GameTest.h"

/// The game on the local host, with a record of its Java calls.
class SdkTest : public UnbootedGameTest {
protected:
    static constexpr int kDiamonds = 1;
    static constexpr int kCoins = 2;

    // The engine shuts down after this fixture's members are gone, and closing pages still call Java then.
    ~SdkTest() override { Java::Listen({}); }

    static LTarvel& Sdk() { return *LTarvel::Instance(); }

    void Start(const std::string& settings = "{}") {
        LBaseData::serverDynamicData.clear();  // the server's parameters of the test before
        Configure(settings);
        Java::Listen([this](const JavaCall& call) { calls.push_back(Describe(call)); });
        Boot();
        RunFrames(1);
        SetItemCount(kDiamonds, 0);
        SetItemCount(kCoins, 0);
    }

    /// "method(argument,argument)" for each call since this was last asked.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    /// The toasts that still wait: ask before the next frame.
    static std::vector<std::string> TakeToasts() { return std::exchange(UiMgr::self->panelShowTips->words, {}); }

    static void Tell(const std::string& handler, const std::string& text) {
        Java::Send(LTarvel::kObjectName, handler, text);
        Java::DeliverMessages();
    }

private:
    struct ArgumentText {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const JavaObject&) const { return "object"; }
        std::string operator()(const std::string& text) const { return "'" + text + "'"; }
        std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
    };

    static std::string Describe(const JavaCall& call) {
        std::vector<std::string> arguments;
        for (const JavaValue& argument : call.arguments) {
            arguments.push_back(std::visit(ArgumentText(), argument));
        }
        return fmt::format("{}({})", call.method, Join(arguments, ","));
    }

    std::vector<std::string> calls;
};
