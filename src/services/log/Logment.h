#pragma once

#include <string>

enum class PayTypeEnum;

/// The game's door to the publisher's logs.
class Logment {
public:
    static Logment& GetInstance();

    /// At the end of a level or of an endless run.
    void SetDeathLog(bool beWin, int getCoins, int distance = 0);
    void SetConsumeLog(int count, int forItemId, PayTypeEnum payType);
    void SendPageLog(bool bePage, const std::string& forPageName, const std::string& remark);

    /// The name of the page on top; empty when there is none.
    std::string GetTopPage() const;
};
