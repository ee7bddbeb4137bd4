#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "services/bridge/JavaClass.h"

namespace qix {

enum class GRewardType { 添加物品, 升级物品, 解锁到指定关卡, 解锁后面关卡, 开启全关卡, 消耗物品, 类型未知 };

struct GRewardItem {
    int itemId = 0;
    int count = 0;
    int typeId = 0;  // as received
    GRewardType type = GRewardType::添加物品;
};

/// What a game that uses the second SDK answers and hears. Nothing in this game implements it.
class SDKCallback {
public:
    virtual ~SDKCallback() = default;
    virtual void OnMailCountChanged(int count) = 0;
    virtual void UseUIMode(int modeId) = 0;
    virtual void OnGotServerData(const std::string& data, const List<GRewardItem>& items) = 0;
    virtual std::string GetUserData() = 0;
    virtual void JumpPage(const std::string& data) = 0;
    virtual int GetMaxScore() = 0;
    virtual int GetGameLevel(bool isMax) = 0;
    virtual void ShowTips(const std::string& tip) = 0;
};

class SDKCallbackInf;

/// The mailbox of the second SDK's facade.
class User {
public:
    JavaClass mJava;
    Ref<SDKCallbackInf> callback;

    /// One in the editor; on the device Java's count, or 0 without a Java class.
    int getNeverReadMailNum() const;
};

/// Answers the second SDK's Java questions about the player.
class SDKGetterInf {
public:
    static constexpr const char* kJavaInterface = "com.games.Vx.sdks.account.SDKGetterInf";

    std::shared_ptr<SDKCallback> callback;

    SDKGetterInf();

    /// Empty without a callback.
    std::string getUserData() const;

    /// The player's score, level and money paid as a JSON object; "{}" without a callback.
    std::string GetActivityNeedDataJson() const;
};

/// A parsed message of a multiplayer room.
struct SDKMessage {
    int status = -1;
    std::string data;
    std::map<std::string, std::string> values;

    /// Empty or malformed text gives the initial message.
    static SDKMessage Parse(const std::string& text);
    std::string tryGet(const std::string& key, const std::string& defaultValue = "") const;
};

}  // namespace qix
