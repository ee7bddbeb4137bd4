#pragma once

#include <string>

/// The section "publisher" of the settings file. While a host is empty, nothing is sent to it.
struct PublisherSettings {
    std::string userServer;
    int userServerPort = 8100;
    std::string gameServer;
    std::string testUserId = "100000001";  // of the editor's requests
    std::string testServer;                // the test API of the editor's leaderboard and duel requests
    std::string secondTestServer;          // the same for the advert SDK's copies
    std::string symbol;                    // takes the place of the build symbol

    static PublisherSettings Current();

    /// The address of a path such as "/game/addInitLog"; empty when there is no host.
    static std::string UserServerUrl(const std::string& path);
    static std::string GameServerUrl(const std::string& path);
};
