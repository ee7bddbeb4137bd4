#pragma once

/// Opens the SDK's legal pages. It works before the SDK is up.
class UserJumpAPI {
public:
    static void jumpUserprivacyPage();
    static void jumpUserServerPage();
};
