/*
 * Turns the publisher's JSON answer into an account by reading its three texts by key.
 */
#include "services/sdk/SDKAccount.h"

#include "engine/core/Log.h"
#include "services/bridge/ServerAnswer.h"

SDKAccount SDKAccount::Parse(const std::string& data) {
    Log::Info("SDKAccount Parse >> {}", data);
    const ServerAnswer account(data);
    return {account.Text("uid"), account.Text("username"), account.Text("nickname")};
}
