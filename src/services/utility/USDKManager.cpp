/*
 * Chooses the app store's SDK by the build symbol and ties it to the copy's facade and payment
 * runner. OnCreate settles the symbol; Initialize then turns it into a store build, publishes that
 * build's channel in USDKUtils::curChannel and creates `sdkInstance`, which is unset until then.
 */
#include "services/utility/USDKManager.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "framework/utility/VeskoLog.h"
#include "services/bridge/PublisherSettings.h"
#include "services/channels/LSDKManager.h"
#include "services/channels/StoreSDKs.h"
#include "services/pay/LPaymentSDK.h"
#include "services/utility/UPayment.h"
#include "services/utility/USDKUtils.h"
#include "services/utility/UTarvel.h"

REGISTER(USDKManager, Component, FIELDS(scriptDefineSymbol));

namespace {

constexpr std::string_view kKnownSymbols[] = {"baidu", "qihoo", "letv", "pps", "anzhi", "momo"};

const LStoreBuild& FindBuild(const std::string& symbol) {
    // The comparison is exact, so the caller passes lower case: "PPS" arrives as "pps" and is
    // found. A symbol outside the list, such as "pps2", is looked up as the empty symbol.
    const bool isKnown = std::ranges::find(kKnownSymbols, symbol) != std::end(kKnownSymbols);
    return LSDKManager::FindStoreBuild(isKnown ? symbol : "");
}

}  // namespace

void USDKInstance::Init() {
    mJavaClass = UTarvel::GetSDKJavaClass();
}

void USDKInstance::ExitGame() {
    const Ref<UPayment> payment = UPayment::Instance();
    if (payment && payment->paySDK) {
        payment->paySDK->exitGame();
    }
}

void USDKInstance::Debug(const std::string& line) const {
    VeskoLog::Log(line);
}

void USDKInstance::OpenRolePage() const {
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->OpenWebPage("", "role");
    }
}

std::unique_ptr<USDKInstance> USDKFactory::CreateSDKInstance(LSDKType type) {
    return CreateStoreSDK<USDKInstance>(type);
}

Ref<USDKManager> USDKManager::Instance() {
    if (const Ref<USDKManager> found = World::First<USDKManager>()) {
        return found;
    }
    return Object::Create("SDKManager")->Add<USDKManager>();
}

void USDKManager::OnCreate() {
    Owner().KeepAcrossScenes();
    // The publisher's symbol replaces the one set in the scene; when it is empty, the scene's
    // value stands.
    if (const std::string symbol = PublisherSettings::Current().symbol; !symbol.empty()) {
        scriptDefineSymbol = symbol;
    }
}

void USDKManager::Initialize() {
    VeskoLog::Log("scriptDefineSymbol===", scriptDefineSymbol);
    const LStoreBuild& build = FindBuild(ToLower(scriptDefineSymbol));
    USDKUtils::curChannel = build.channel;
    sdkInstance = USDKFactory::CreateSDKInstance(build.sdk);
    // USDKInstance::Init fetches the Java class, so it is called on a device only.
    if (Branch::IsDevice()) {
        sdkInstance->Init();
    }
}
