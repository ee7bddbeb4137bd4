#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "tests/services/sdk/SdkTest.h"
#include "tests/support/OneShotServer.h"

/// The leaderboard and duel bridges, on the local host or in the editor against a server on this machine.
class BridgeTest : public SdkTest {
protected:
    /// The host's own answers are held back: each test answers for it.
    void StartOnDevice(const char* heldMethod) {
        Start();
        Java::Hold(heldMethod);
        TakeCalls();
    }

    /// The editor, whose test API is the given server.
    void StartInEditor(const OneShotServer& server, bool withServerTest = true) {
        Start(fmt::format(R"({{"services": "Editor", "publisher": {{"testServer": "127.0.0.1:{0}",
                              "secondTestServer": "127.0.0.1:{0}"}}}})",
                          server.port));
        if (withServerTest) {
            Spawn(R"({"LServerTest": {}})");
        }
    }

    void RunUntil(const std::function<bool()>& isDone) {
        for (int frame = 0; frame < 5000 && !isDone(); ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};
