/*
 * Registers the SDK component and brings the SDK up. Start leads to initSDK, which sets up the
 * Java bridge through initAPI, then the leaderboards and the log sender, and asks for the package
 * list last, for one game only after a login attempt. Answers from Java come back through the
 * handler names registered here. The instance, the init flag and the init listeners are static, so
 * they outlive a single component.
 */
#include "services/sdk/LTarvel.h"

#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "services/channels/LChannelID.h"
#include "services/channels/LSDKManager.h"
#include "services/log/LLog.h"
#include "services/log/LLogSender.h"
#include "services/pay/LPayment.h"
#include "services/rank/LRank.h"
#include "services/sdk/LBaseData.h"
#include "state/items/LItemManager.h"

// A handler that hands its answer to the callback that Request has kept.
#define PASSES(name) CALL_AS(#name, [](LTarvel& sdk, const std::string& answer) { sdk.Pass(#name, answer); })

// The names here are the ones Java is given to answer to, so renaming a handler means changing the
// matching string at the place of the request too. "addUserItem" and "AddItem" are further names
// for giveUserReward. Those listed with PASSES have no method of their own and go straight to the
// kept callback.
REGISTER(LTarvel, TarvelBase, FIELDS(appId, chanelId, testParamKey, testParamValue, testInternetPC, testUidOnPC),
         STATE(self, isAlreadyInited),
         CALLS(onGotPackageListData, giveUserReward, reduceUserItems, IsCanDoCharge, OnGotValidateVIPStatusData,
               OnUIDChanged, LeShiLoginStatus, OnDownloadGameArchiveFileResult),
         CALL_AS("addUserItem", [](LTarvel& sdk, const std::string& data) { sdk.giveUserReward(data); }),
         CALL_AS("AddItem", [](LTarvel& sdk, const std::string& data) { sdk.giveUserReward(data); }),
         CALL_AS("LoginQHSuccess", [](LTarvel&) { LTarvel::OnChannelLoginListener.Raise(true); }),
         CALL_AS("LoginAZSuccess", [](LTarvel&) { LTarvel::OnChannelLoginListener.Raise(true); }),
         CALL_AS("JumpActivity", [](LTarvel&, const std::string& url) { LTarvel::OnActivityJumpEvent.Raise(url); }),
         REGISTER_EACH(PASSES, OnGetMailResult, OnDelMailResultCallback, OnGotActivityPageData, OnGotClipboardResult,
                       OnGetGameArchiveResult, OnUploadGameArchiveFileResult, OnNotifyArchiveToServerResult,
                       OnGetArchiveStatusResult, OnAddPvpScoreResult, OnGetPvpUserListResult, OnGetPvpRankResult,
                       OnGetPvpUserDataResult, OnSave3V3ScoreResult, OnGet3V3RankResult, OnGet3V3RandomByRangeResult,
                       OnGet3V3Top10Result, OnGetAllRanksResult, OnSetAllRanksResult, OnCheckHeartResult));

namespace {

/// The one game of the publisher's whose players log in before anything else.
constexpr int kAppIdWithLogin = 307;

std::optional<LGameChannel> OperatorChannel() {
    // IsCMMM is asked before IsCM, so a channel that meets both counts as 移动MM.
    if (LChannelID::IsCMMM()) {
        return LGameChannel::移动MM;
    }
    if (LChannelID::IsCM()) {
        return LGameChannel::移动;
    }
    if (LChannelID::IsCU()) {
        return LGameChannel::联通;
    }
    if (LChannelID::IsCT()) {
        return LGameChannel::电信;
    }
    return std::nullopt;
}

}  // namespace

Ref<LTarvel> LTarvel::Instance() {
    // Until OnCreate has set self, the component is looked up in the world.
    return self ? self : World::First<LTarvel>();
}

void LTarvel::OnLoaded(const Json& source) {
    if (Owner().Name() != kObjectName) {
        source.Fail(fmt::format("Java sends its answers to an object named {}", kObjectName));
    }
}

void LTarvel::OnCreate() {
    Owner().KeepAcrossScenes();
    self = this;
    // Copied to the static field so that code without access to this component can read the app
    // id.
    LBaseData::appId = appId;
    LItemManager::Instance().LoadConfig();
}

void LTarvel::OnDestroy() {
    // The flag is static, so if it stayed true, AddOnInit would run handlers at once before the
    // next component had started its SDK.
    isAlreadyInited = false;
    OnInit.Clear();
}

int LTarvel::AddOnInit(std::function<void()> handler) {
    // The handler is kept even when it also runs at once. A successful doInit raises OnInit again,
    // so a handler has to cope with more than one call.
    const int id = OnInit.Add(handler);
    if (isAlreadyInited) {
        handler();
    }
    return id;
}

void LTarvel::initSDK() {
    initAPI();
    LRank::Initialize();
    logSender = std::make_shared<LLogSender>();
    logSender->Initialize();
    // In the editor the login is skipped. On the login path the package list is requested after
    // success and failure alike, so a refused login does not hold up the start.
    if (appId != kAppIdWithLogin || Branch::IsEditor()) {
        getPackageListData();
        return;
    }
    doInit(true, Guarded([this](const std::optional<SDKAccount>& account) {
               if (account) {
                   LLog::d("登录成功");
               } else {
                   LLog::e("登录失败");
               }
               getPackageListData();
           }));
}

void LTarvel::initAPI() {
    LLog::d("initAPI");
    if (!Branch::IsEditor()) {
        // Outside the editor a configured channel is dropped, which makes getChannelID ask Java
        // for the real one. The editor keeps the configured value.
        chanelId.clear();
    }
    // Elsewhere than on a device no class is assigned here, which is why other methods test
    // mJavaClass before they use it.
    if (Branch::IsDevice()) {
        mJavaClass = JavaClass(JavaNames::kSdk);
        LLog::d("mJavaClass:" + mJavaClass.Name());
        LLog::d("initAPIT start");
        mJavaClass.Call("initAPIT", Java::Activity(), appId, std::string());
        LLog::d("InitSDK end");
    }
    Log::Info("Init End");
    // Handlers run before the channel manager is initialized and before gameChannel is set, so
    // they cannot rely on either. The flag is still false here, so a handler added meanwhile is
    // not run at once by AddOnInit.
    OnInit.Raise();
    isAlreadyInited = true;
    LSDKManager::Instance()->Initialize();
    // Without a matching operator the channel keeps the value it had.
    LBaseData::gameChannel = OperatorChannel().value_or(LBaseData::gameChannel);
    LBaseData::isNeedCurrencyConfirm = true;
}

LSDKInf& LTarvel::Game() const {
    if (!mInf) {
        throw std::logic_error("the game has not registered its SDK interface");
    }
    return *mInf;
}

std::string LTarvel::getChannelID() {
    // The answer is cached once it is not empty; an empty one is asked for again at the next call.
    if (chanelId.empty() && mJavaClass) {
        chanelId = mJavaClass.Ask<std::string>("getChannelId");
        Log::Info("CurrentChannel = {}", chanelId);
    }
    return chanelId;
}

void LTarvel::ShowTip(const std::string& tip) const {
    // A tip shown before the game has registered its interface is dropped, whereas Game() would
    // throw.
    if (mInf) {
        mInf->ShowAlertTip(tip);
    }
}

bool LTarvel::NeedsPhone(std::string_view operation) {
    if (Branch::IsEditor()) {
        Log::Info("{} 该接口需要在手机上可用！", operation);
    }
    return Branch::IsEditor();
}

void LTarvel::Debug(const std::string& line) const {
    LLog::d(line);
}

int LTarvel::HighestScore() const {
    return LRank::highestScore;
}

std::optional<std::string> LTarvel::FormPackageData() const {
    if (!mInf) {
        Log::Error("mInf == null");
        return std::nullopt;
    }
    return mInf->getPackageData();
}
