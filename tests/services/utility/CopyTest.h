#pragma once

#include <string>
#include <vector>

#include "framework/utility/panels/UPanelManager.h"
#include "services/utility/UDataSupport.h"
#include "services/utility/USDKLinker.h"
#include "services/utility/UTarvel.h"
#include "tests/services/sdk/SdkTest.h"
#include "tests/services/utility/FakeGame.h"

/// The game with the utility library's SDK copy placed beside the SDK layer, and a game behind the copy's bridge.
class CopyTest : public SdkTest {
protected:
    ~CopyTest() override { UDataSupport::Instance = nullptr; }

    void PlaceLinker(const std::string& fields = "{}") {
        Spawn(R"({"USDKLinker": )" + fields + "}");
        RunFrames(1);
        UPanelManager::Instance()->ShowTips("");  // builds the manager, which sets its own handler
        UPanelManager::Instance()->ShowTipEvent = [this](const std::string& text) { tips.push_back(text); };
    }

    void StartCopy(const std::string& settings = "{}", const std::string& fields = "{}") {
        Start(settings);
        PlaceLinker(fields);
        TakeCalls();
    }

    void PlugInGame() {
        UDataSupport::Instance = &game;
        game.names = {{1, "钻石"}, {2, "金币"}, {30, "炮管"}};
    }

    /// As Java would, on the copy's own object: the SDK layer's has the same name.
    static void Tell(const std::string& handler, const std::string& text) {
        const Json argument = text;
        UTarvel::Instance()->CallByName(handler, {&argument, 1});
    }

    /// Runs frames until the condition holds, for answers that come over the network.
    void WaitFor(const std::function<bool()>& condition);

    FakeGame game;
    std::vector<std::string> tips;
};
