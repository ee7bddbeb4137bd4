#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Java.h"
#include "services/bridge/LSDK_StringCallback.h"

/// The publisher's guild service, where guilds are called alliances. Every operation hands the service's answer to
/// its callback as raw text; the empty text means no answer.
class LAllianceInf {
public:
    virtual ~LAllianceInf() = default;

    void createAlliance(const std::string& allianceName, const std::string& allianceIconName, int allianceFightLimitMin,
                        TextCallback callback);
    void getAllAlliance(TextCallback callback);
    void queryAllianceByName(const std::string& allianceName, TextCallback callback);
    void queryAllianceById(int allianceId, TextCallback callback);
    void getAllianceUsers(int allianceId, TextCallback callback);
    void intentJoinAlliance(int allianceId, int userLevel, int userFight, TextCallback callback);
    void getIntentJoinAllianceDatas(int allianceId, TextCallback callback);
    void accessJoinAlliance(int allianceId, const std::string& accesserUid, int accesserFight, TextCallback callback);
    void refuseJoinAlliance(int allianceId, const std::string& refuseUid, TextCallback callback);
    void leaveAlliance(int allianceId, const std::string& accesserUid, TextCallback callback);
    void upgradeAlliance(int allianceId, int currentAllianceLevel, TextCallback callback);
    void updateAllianceInfo(int allianceId, const std::string& updateType, int updateNum, TextCallback callback);
    void modifyAllianceInfo(int allianceId, const std::string& modifyType, const std::string& modifyContent,
                            TextCallback callback);
    void uploadEnterGameStatus(int allianceId, TextCallback callback);
    void uploadExitGameStaus(int allianceId, TextCallback callback);
    void getAllianceDynamicInfo(int allianceId, TextCallback callback);
    void changeAlliancePosition(int allianceId, int type, const std::string& targetUserId, TextCallback callback);
    void intentAlliancePresident(int allianceId, TextCallback callback);
    void getIntentAlliancePresidentInfo(int allianceId, TextCallback callback);
    void queryUserAllianceId(TextCallback callback);
    void queryAllianceRedPackInfo(int allianceId, TextCallback callback);
    void uploadOpenAllianceRedPack(int allianceId, const std::string& redPackOwnerUID,
                                   const std::string& redPackPublishTime, TextCallback callback);
    void queryRoleInfo(const std::string& roleId, TextCallback callback);
    void getAllianceOnlineInfo(int allianceId, TextCallback callback);
    void uploadLikeSomeoneEvent(const std::string& targetUserId, TextCallback callback);
    void addAllianceSystemMessage(int allianceId, const std::string& message, TextCallback callback);
    void getAllianceSystemMessages(int allianceId, TextCallback callback);
    void queryChatServerId(TextCallback callback);

protected:
    /// Carries out one operation, named as the Java method, with its arguments in order.
    virtual void tryCallMethod(const std::string& method, TextCallback callback, std::vector<JavaValue> arguments) = 0;
};

/// Calls the publisher's guild class; each answer comes back on a receiver object of its own.
class LAllianceAndroid : public LAllianceInf {
public:
    /// The whole query travels as one JSON object.
    void queryAlliance(const std::map<std::string, std::string>& query, TextCallback callback);

    /// The Java method descriptor of a static method that takes these arguments and a receiver's name; empty when
    /// an argument is neither a text nor an integer.
    static std::string Signature(const std::vector<JavaValue>& arguments);

protected:
    void tryCallMethod(const std::string& method, TextCallback callback, std::vector<JavaValue> arguments) override;

private:
    bool FindJavaClass();

    JavaObject mJavaCls;
};

/// For a platform without the guild service: every operation answers at once, empty.
class LAllianceDef : public LAllianceInf {
protected:
    void tryCallMethod(const std::string& method, TextCallback callback, std::vector<JavaValue> arguments) override;
};

/// Hands out the one guild service of the run.
class LAllianceAPI {
public:
    static LAllianceInf& Instance();
    /// Drops the service and the Java class that it found: the next call makes it anew, for the settings of then.
    static void Reset() { mAllianceAPI.reset(); }

private:
    static inline std::unique_ptr<LAllianceInf> mAllianceAPI;
};
