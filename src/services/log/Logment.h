#pragma once

#include <string>

/// The game's door to the publisher's logs.
class Logment {
public:
    static Logment& GetInstance();
    void SetDeathLog(bool beWin, int getCoins, int distance = 0);
    void SendPageLog(bool bePage, const std::string& forPageName, const std::string& remark);
};
