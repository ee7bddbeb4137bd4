// The publisher's leaderboards, duels and guilds. The host keeps no boards and no guilds: it refuses every request,
// so that callers hear back as they would from a server that has none.

#include "host/LocalHost.h"
#include "services/sdk/LTarvel.h"

namespace {

constexpr const char* kRefused = R"({"status":0})";
constexpr const char* kGuilds = "com.tarv.gamecenter.sdk.offline.api.AllianceAPI";  // as the bridge names it

void Refuse(const JavaCall& call) {
    LocalHost::Reply(call.method, LTarvel::kObjectName, LocalHost::Argument<std::string>(call, -1), kRefused);
}

/// The generic duel call is routed back by its action.
void RefuseAction(const JavaCall& call) {
    const Json answer = Json::MakeObject({{"status", 0}, {"actionCode", LocalHost::Argument<std::string>(call, 0)}});
    LocalHost::Reply(call.method, LTarvel::kObjectName, LocalHost::Argument<std::string>(call, -1), answer.Dump());
}

/// A guild's answer goes to the receiver that the call names, if it names one.
void RefuseOnReceiver(const JavaCall& call) {
    if (const std::string& receiver = LocalHost::Argument<std::string>(call, -1); !receiver.empty()) {
        LocalHost::Reply(call.method, receiver, "OnResult", kRefused);
    }
}

const HostService kRanks([](LocalHost& host) {
    for (const char* className : {JavaNames::kRank, JavaNames::kSecondRank}) {
        for (const char* method : {"setRanksT", "getRanksT", "setPvpArchiveT", "getPvpArchiveT", "getPvpRankT",
                                   "setPvpRankT", "getPvpRivalT", "getPvpNearUsersT"}) {
            host.On(className, method, Refuse);
        }
        host.On(className, "getCommonDataT", RefuseAction);
    }
    for (const char* method : {"createAlliance",
                               "getAllAlliance",
                               "queryAllianceByName",
                               "queryAllianceById",
                               "getAllianceUsers",
                               "intentJoinAlliance",
                               "getIntentJoinAllianceDatas",
                               "accessJoinAlliance",
                               "refuseJoinAlliance",
                               "leaveAlliance",
                               "upgradeAlliance",
                               "updateAllianceInfo",
                               "modifyAllianceInfo",
                               "uploadEnterGameStatus",
                               "uploadExitGameStaus",
                               "getAllianceDynamicInfo",
                               "changeAlliancePosition",
                               "intentAlliancePresident",
                               "getIntentAlliancePresidentInfo",
                               "queryUserAllianceId",
                               "queryAllianceRedPackInfo",
                               "uploadOpenAllianceRedPack",
                               "queryRoleInfo",
                               "getAllianceOnlineInfo",
                               "uploadLikeSomeoneEvent",
                               "addAllianceSystemMessage",
                               "getAllianceSystemMessages",
                               "queryChatServerId",
                               "queryAlliance"}) {
        host.On(kGuilds, method, RefuseOnReceiver);
    }
});

}  // namespace
