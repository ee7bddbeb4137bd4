/*
 * Starts the utility library's copy of the SDK facade and takes in the package data that comes
 * back. initSDK runs the start-up in order: initAPI binds the Java class and tells the OnInit
 * listeners, then ranking and the log sender are set up, and after them the package list is
 * requested. The answer arrives through the registered name onGotPackageListData, which fills
 * USDKUtils::UServerData and raises OnGotPackageListData. Most settings are read from the
 * USDKLinker, which may be absent, so each use of it has a fallback.
 */
#include "services/utility/UTarvel.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "framework/utility/VeskoLog.h"
#include "services/bridge/Branch.h"
#include "services/bridge/ServerAnswer.h"
#include "services/utility/UDataSupport.h"
#include "services/utility/ULogManager.h"
#include "services/utility/URank.h"
#include "services/utility/USDKLinker.h"
#include "services/utility/USDKManager.h"
#include "services/utility/USDKUtils.h"
#include "services/utility/UUILogCollect.h"

// addUserItem and AddItem are further names for giveUserReward. The login names raise
// OnChannelLoginListener: the two Success names with true, LeShiLoginStatus with true only when
// its text parses to 1, so "0" or "2" tells the listeners false.
REGISTER(UTarvel, TarvelBase, STATE(self, isAlreadyInited),
         CALLS(onGotPackageListData, giveUserReward, reduceUserItems, IsCanDoCharge),
         CALL_AS("addUserItem", [](UTarvel& sdk, const std::string& data) { sdk.giveUserReward(data); }),
         CALL_AS("AddItem", [](UTarvel& sdk, const std::string& data) { sdk.giveUserReward(data); }),
         CALL_AS("LoginQHSuccess", [](UTarvel&) { UTarvel::OnChannelLoginListener.Raise(true); }),
         CALL_AS("LoginAZSuccess", [](UTarvel&) { UTarvel::OnChannelLoginListener.Raise(true); }),
         CALL_AS("LeShiLoginStatus", [](UTarvel&, const std::string& status) {
             UTarvel::OnChannelLoginListener.Raise(ParseInt(status) == 1);
         }));

namespace {

/// The SDK layer's reading, into the copy's store, and what the copy reads besides.
void ReadParameters(const Json& param) {
    using Server = USDKUtils::UServerData;
    const Ref<USDKLinker> linker = USDKLinker::Instance();
    const bool isLogged = Branch::IsEditor() || USDKUtils::UChannelID::IsLogChannel();
    const ServerAnswer values = ServerAnswer::Of(param);
    // An absent showConfigDialog leaves the stored flag as it was; 0 or a negative number clears
    // it, 1 or more sets it.
    if (const std::optional<int> dialog = values.Int("showConfigDialog")) {
        Server::isShowConfigDialog = *dialog > 0;
    }
    if (values.Has("datetimes")) {
        Server::serverDateTime = DateTime::Parse(values.Text("datetimes"));
    }
    SdkAnswers::ReadPackageParameters(
        param, {Server::serverDynamicData, Server::isNeedCurrencyConfirm, Server::isOpenChannelIcon, isLogged},
        linker ? linker->testParamKey : "", linker ? linker->testParamValue : "");
}

/// Passes the grave log entries to the publisher from now on; once.
void StartLogCollection() {
    // The object outlives scene changes, so finding it by name keeps a second call, from start-up
    // or from the logCollect parameter, from adding another collector that would pass the same
    // entries on again.
    if (World::Find("LogCollection")) {
        return;
    }
    const Ref<Object> collector = Object::Create("LogCollection");
    collector->KeepAcrossScenes();
    collector->Add<UUILogCollect>();
}

}  // namespace

Ref<UTarvel> UTarvel::Instance() {
    return self ? self : World::First<UTarvel>();
}

JavaClass UTarvel::GetSDKJavaClass() {
    const Ref<UTarvel> tarvel = Instance();
    return tarvel ? tarvel->mJavaClass : JavaClass();
}

void UTarvel::recordErrorLog(const std::string& msg) {
    GetSDKJavaClass().Call("recordErrorLog", msg);
}

bool UTarvel::IsTestChannel() {
    return USDKUtils::UChannelID::IsTestChannel();
}

bool UTarvel::IsVxGame() {
    const Ref<USDKLinker> linker = USDKLinker::Instance();
    return linker && linker->isVxGame;
}

void UTarvel::OnDestroy() {
    // SetInstance may have put another instance in place by now; only the current one clears the
    // pointer.
    if (self == this) {
        self = nullptr;
    }
    isAlreadyInited = false;
    OnInit.Clear();
}

std::string UTarvel::getChannelID() {
    const Ref<USDKLinker> linker = USDKLinker::Instance();
    if (!linker) {
        return "";
    }
    // Java is asked only while the linker holds no id, and the answer is kept there for later
    // calls. With neither an id nor a Java class the result is empty.
    if (linker->chanelId.empty() && mJavaClass) {
        linker->chanelId = mJavaClass.Ask<std::string>("getChannelId");
    }
    return linker->chanelId;
}

void UTarvel::initSDK() {
    Log::Info("UTarvel.initSDK isVxGame:{}", IsVxGame() ? "True" : "False");
    startTime = DateTime::Now();
    // A standard exception from any step is logged and ends the start-up there: the later steps,
    // such as the package request, are skipped, and the caller does not see the exception.
    try {
        initAPI();
        URank::Initialize();
        logSender = std::make_shared<ULogManager>();
        logSender->Initialize();
        getPackageListData();
        if (Branch::IsDevice() && USDKUtils::UChannelID::IsLogChannel()) {
            StartLogCollection();
        }
    } catch (const std::exception& error) {
        Log::Error("UTarvel.initSDK: {}", error.what());
    }
}

void UTarvel::initAPI() {
    VeskoLog::Log("tarv initAPI enter");
    const Ref<USDKLinker> linker = USDKLinker::Instance();
    if (!Branch::IsEditor() && linker) {
        // An id already present in the linker would make getChannelID skip the Java call, so it is
        // dropped first.
        linker->chanelId.clear();
    }
    // Where this block is skipped no class is bound here, which is why getChannelID, UID and
    // IsCanDoCharge test mJavaClass before they use it.
    if (Branch::IsDevice() && !IsVxGame()) {
        mJavaClass = JavaClass(JavaNames::kSdk);
        USDKUtils::LogOnTestChannel("initAPIT start");
        mJavaClass.Call("initAPIT", Java::Activity(), AppId(), std::string());
        USDKUtils::LogOnTestChannel("InitSDK end");
        Log::Info("tarv finished:{}", (DateTime::Now() - startTime).TotalSeconds());
    }
    // On a first start the listeners run while isAlreadyInited is still false and before
    // USDKManager is initialized, so they cannot rely on either.
    OnInit.Raise();
    isAlreadyInited = true;
    USDKManager::Instance()->Initialize();
    USDKUtils::UServerData::isNeedCurrencyConfirm = true;  // until the server says otherwise
}

int UTarvel::AppId() const {
    const Ref<USDKLinker> linker = USDKLinker::Instance();
    return linker ? linker->appId : 0;
}

bool UTarvel::TestInternetPC() const {
    const Ref<USDKLinker> linker = USDKLinker::Instance();
    return linker && linker->testInternetPC;
}

void UTarvel::onGotPackageListData(const std::string& data) {
    VeskoLog::Log("onGotPackageListData:", data);
    if (data.empty()) {
        USDKUtils::LogOnTestChannel("服务器下发数据为空，检查appId或者网络是否正确");
        return;
    }
    const ServerAnswer answer(data);
    try {
        // A missing status fails this test just as 0 does, because an empty optional compares less
        // than a number. The answer is then not stored.
        if (answer.Int("status") >= 1) {
            USDKUtils::UServerData::serverControlData = data;
            if (const Json* param = answer.Find("param")) {
                ReadParameters(*param);
            }
        }
    } catch (const std::runtime_error& error) {
        VeskoLog::Log("onGotPackageListData---", error.what());
    }
    if (USDKUtils::UServerData::GetServerParamB("logCollect", false)) {
        StartLogCollection();
    }
    // Raised also after a low status or a failed read, so a listener must not take it as proof of
    // new data. Only empty data returns before this point.
    OnGotPackageListData.Raise();
}
