// The publisher's leaderboards and duels. The host keeps no boards: it refuses every request, so that callers hear
// back as they would from a server without the board.

#include "host/LocalHost.h"
#include "services/sdk/LTarvel.h"

namespace {

constexpr const char* kRefused = R"({"status":0})";

void Refuse(const JavaCall& call) {
    LocalHost::Reply(call.method, LTarvel::kObjectName, LocalHost::Argument<std::string>(call, -1), kRefused);
}

/// The generic duel call is routed back by its action.
void RefuseAction(const JavaCall& call) {
    const Json answer = Json::MakeObject({{"status", 0}, {"actionCode", LocalHost::Argument<std::string>(call, 0)}});
    LocalHost::Reply(call.method, LTarvel::kObjectName, LocalHost::Argument<std::string>(call, -1), answer.Dump());
}

const HostService kRanks([](LocalHost& host) {
    for (const char* className : {JavaNames::kRank, JavaNames::kSecondRank}) {
        for (const char* method : {"setRanksT", "getRanksT", "setPvpArchiveT", "getPvpArchiveT", "getPvpRankT",
                                   "setPvpRankT", "getPvpRivalT", "getPvpNearUsersT"}) {
            host.On(className, method, Refuse);
        }
        host.On(className, "getCommonDataT", RefuseAction);
    }
});

}  // namespace
