#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "services/bridge/JavaClass.h"
#include "services/bridge/LSDK_StringCallback.h"
#include "services/log/LogData.h"
#include "services/pay/LPayment.h"

struct LGameEvent;

enum class LLogType {
    死亡日志 = 1,
    消费日志 = 2,
    计费日志 = 3,
    产出日志 = 5,
    临时日志 = 6,
    点击日志 = 7,
    页面跳转日志 = 8,
    界面展示日志 = 10,
};

/// Sends the publisher's logs of levels, spends, purchases and page jumps. Without a network it sends only the last.
class LLogSender : public Referable {
public:
    /// From now on spends and purchases are logged by themselves.
    void Initialize();

    /// What the server has said of a type. Logs are sent whatever it says.
    bool IsLogOn(LLogType type) const;

    /// `code` is 1 for a win and 0 for a loss.
    void sendPlayLog(int code, int revieveCount, int distance, int score, int gameTimeSeconds, int coinCollection);
    void sendConsumeLog(int costCoinOrDiamondCount, int costItemId, const std::optional<LogData>& data);
    void sendPaymentLog(int chargeId, const std::optional<LogData>& data);
    void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
    void SendStartGameLog();

    // The forms that the publisher's game 307 uses.
    void send307ConsumeLog(int costForItem, int costCount, int costItemId, int countAfterCost, int levelAfterCost,
                           int pageId);
    void send307PlayLog(int result, int costItemId, int itemCostCount, int modeName, int diamondNumRemain,
                        const std::string& roleIds, int playerLevel, int gameTimeSeconds);
    void send307ProductLog(int type, const std::string& items, const std::string& param1, const std::string& param2);

protected:
    // What the sender of another SDK layer reads in its own way.

    virtual bool IsOnline() const;
    virtual int CurrentLevel() const;
    virtual int TopLevel() const;
    virtual void AskLogFlags(TextCallback onFlags);
    virtual void ListenToPayments(LPayment::PayEvent::Listener listener);
    virtual void ListenToSpends();
    virtual std::string ItemName(int itemId) const;
    virtual std::optional<float> ChargeMoney(int chargeId) const;

private:
    using Field = std::pair<std::string, JavaValue>;  // the name of a Java setter, and its argument

    void onGotInitLog(const std::string& data);
    void OnItemCountChanged(Referable* sender, const LGameEvent& evt);
    void SendLog(LLogType type, std::initializer_list<Field> fields);

    JavaClass mLogJavaCls;
    List<int> logsFlag;  // by type, from 1
};
