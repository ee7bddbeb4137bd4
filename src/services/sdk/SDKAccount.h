#pragma once

#include <string>

/// The player's account with the publisher.
struct SDKAccount {
    std::string uid;
    std::string username;
    std::string nickname;

    /// A text that is no JSON object gives an empty account.
    static SDKAccount Parse(const std::string& data);
};
