/*
 * Turns the build symbol into a game channel and a store SDK. OnCreate lets the settings override
 * the component's symbol, so it has to run before Initialize, which looks the symbol up, sets
 * LBaseData::gameChannel and makes the SDK. The same table, searched by channel, gives the channel
 * symbol.
 */
#include "services/channels/LSDKManager.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "services/bridge/PublisherSettings.h"
#include "services/sdk/LBaseData.h"

REGISTER(LSDKManager, Component, FIELDS(scriptDefineSymbol));

namespace {

using StoreBuild = LStoreBuild;

constexpr StoreBuild kPlainBuild{"", LSDKType::None, LGameChannel::默认, ""};
// Symbols must be in lower case here, because Initialize lowers its symbol before the lookup. A
// search by channel takes the first match, so rows that share a channel, as tecent and tencent do,
// need the same channel symbol.
constexpr StoreBuild kStoreBuilds[] = {
    {"baidu", LSDKType::Baidu, LGameChannel::百度, "Baidu"},
    {"qihoo", LSDKType::Qihoo, LGameChannel::奇虎360, "Qihoo"},
    {"tecent", LSDKType::QQ, LGameChannel::腾讯, "Tencent"},
    {"tencent", LSDKType::QQ, LGameChannel::腾讯, "Tencent"},
    {"qq", LSDKType::QQ, LGameChannel::腾讯专版, "QQ"},
    {"letv", LSDKType::LeTV, LGameChannel::乐视, "LeTV"},
    {"uuc", LSDKType::None, LGameChannel::悠悠村, "uuc"},
    {"cmmm", LSDKType::None, LGameChannel::移动MM, ""},
    {"pps", LSDKType::PPS, LGameChannel::PPS, "PPS"},
    {"pure", LSDKType::None, LGameChannel::小米纯净包, "Pure"},
    {"anzhi", LSDKType::AnZhi, LGameChannel::安智包, "AnZhi"},
    {"momo", LSDKType::Momo, LGameChannel::陌陌包, "Momo"},
};

// The field is a pointer to member that serves as the search's projection, so one function looks
// up by symbol and by channel.
template <class Value, class Field>
const StoreBuild& FindBuild(const Value& value, Field field) {
    const auto found = std::ranges::find(kStoreBuilds, value, field);
    return found == std::end(kStoreBuilds) ? kPlainBuild : *found;
}

}  // namespace

Ref<LSDKManager> LSDKManager::Instance() {
    // The search is repeated at each call until it finds the component, and gives null until then.
    if (!self) {
        const Ref<Object> holder = World::Find("SDKManager");
        self = holder ? holder->Get<LSDKManager>() : nullptr;
    }
    return self;
}

void LSDKManager::OnLoaded(const Json& source) {
    // Instance finds the component by this object name, so under another name it would not be
    // reached.
    if (scriptDefineSymbol.empty() || Owner().Name() != "SDKManager") {
        source.Fail("needs a scriptDefineSymbol, and an object named SDKManager");
    }
}

void LSDKManager::OnCreate() {
    Owner().KeepAcrossScenes();
    if (const std::string symbol = PublisherSettings::Current().symbol; !symbol.empty()) {
        scriptDefineSymbol = symbol;
    }
}

std::string LSDKManager::GetChannelSymbol(LGameChannel type) {
    return std::string(FindBuild(type, &StoreBuild::channel).channelSymbol);
}

const LStoreBuild& LSDKManager::FindStoreBuild(std::string_view symbol) {
    return FindBuild(symbol, &StoreBuild::symbol);
}

void LSDKManager::Initialize() {
    Log::Info("scriptDefineSymbol==={}", scriptDefineSymbol);
    const StoreBuild build = FindStoreBuild(ToLower(scriptDefineSymbol));
    LBaseData::gameChannel = build.channel;
    sdkInstance = LSDKFactory::CreateSDKInstance(build.sdk);
    // Outside the device branch the SDK object is still made, so sdkInstance is not null after
    // this method; just its Init is left out.
    if (Branch::IsDevice()) {
        sdkInstance->Init();
    }
}
