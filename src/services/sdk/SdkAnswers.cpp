/*
 * Reads the JSON texts that Java or the server sends and turns them into stored settings, tips and
 * callback calls. The functions keep no state of their own: results go into the references and
 * callbacks the caller passes, or into LPlayerUtils for the nickname, its renamed mark and
 * "appLog". ReadRenameAnswer writes the values that NickName and IsNicknameModified read back.
 */
#include "services/sdk/SdkAnswers.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "services/bridge/Listeners.h"
#include "services/bridge/ServerAnswer.h"
#include "state/storage/LPlayerUtils.h"

namespace {

constexpr const char* kNicknameKey = "nickname";
constexpr const char* kRenamedKey = "is_user_nickname_has_modify___-1111";
constexpr const char* kInvalidOperation = "无效的操作！";

}  // namespace

// The callback stays in its slot after the call, so a second answer for the same handler reaches
// it again. Looking up an unknown handler creates an empty slot.
void SdkAnswers::HandlerSlots::Pass(const std::string& handler, const std::string& answer) {
    Tell(slots[handler], answer);
}

std::string SdkAnswers::NickName(const JavaClass& javaClass) {
    if (Branch::IsEditor()) {
        return LPlayerUtils::GetString(kNicknameKey, "PC_" + Device::Model());
    }
    // Outside the editor a missing Java object gives the fixed name "wan" instead of a call.
    return javaClass ? javaClass.Ask<std::string>("getNickNameT") : "wan";
}

bool SdkAnswers::IsNicknameModified() {
    return LPlayerUtils::GetInt(kRenamedKey) == 1;
}

// Status 0 brings the tip about a forbidden word, but the callback hears of any outcome.
void SdkAnswers::ReadRenameAnswer(const std::string& res, const TipCallback& showTip, const StatusCallback& callback) {
    const ServerAnswer answer(res);
    if (answer.Int("status") == 0) {
        showTip("用户名带有敏感词，请重新输入！");
    }
    // The callback runs before the rename is stored, so inside it IsNicknameModified still gives
    // the earlier state.
    Tell(callback, answer.Succeeded(), res);
    if (!answer.Succeeded()) {
        return;
    }
    LPlayerUtils::Save(kRenamedKey, 1);
    if (Branch::IsEditor() && answer.Has("nickname")) {
        LPlayerUtils::Save(kNicknameKey, answer.Text("nickname"));
    }
}

bool SdkAnswers::ReadRewardAnswer(const std::string& data, const TipCallback& showTip,
                                  const std::function<void(const List<std::string>&)>& grant) {
    const ServerAnswer answer(data);
    // A status of 0 and an empty answer both show the tip. A missing status does not equal 0 and
    // falls through to the next check, which logs the answer and refuses it without a tip.
    if (data.empty() || answer.Int("status") == 0) {
        showTip(kInvalidOperation);
        return false;
    }
    if (answer.Text("status").empty()) {
        Log::Error("解析出来的数据 = {}", data);
        return false;
    }
    // An answer without "data" grants nothing but still counts as accepted; "data" that is not an
    // array is refused.
    if (const Json* rewards = answer.Find("data")) {
        if (!rewards->IsArray()) {
            Log::Info("data value null?");
            return false;
        }
        grant(answer.Texts("data"));
    }
    return true;
}

void SdkAnswers::ReadPackageParameters(Json param, const ParameterStore& store, const std::string& testParamKey,
                                       const std::string& testParamValue) {
    // The loop runs before the test parameter is set, which keeps that parameter out of
    // serverDynamicData. Since param is a copy, setting it leaves the caller's JSON alone too.
    for (const auto& [key, value] : param.Members()) {
        if (key.empty()) {
            continue;
        }
        if (value.IsNull()) {
            throw std::runtime_error(key + " is null");
        }
        const std::string& text = store.serverDynamicData[key] = ServerAnswer::TextOf(value);
        if (store.isLogged) {
            Log::Info("{} ==> {}", key, text);
        }
    }
    if (Branch::IsEditor() && !testParamKey.empty()) {
        param.Set(testParamKey, testParamValue);
    }
    const ServerAnswer values = ServerAnswer::Of(param);
    // The three settings treat an unreadable number differently: this one throws, "appLog" is
    // saved as -1, and "channelIcon" keeps its earlier value. A confirm value of 2 turns the flag
    // on, 0 turns it off.
    if (values.Has("isShowCostConfirm")) {
        const std::optional<int> confirms = values.Int("isShowCostConfirm");
        if (!confirms) {
            throw std::runtime_error("isShowCostConfirm is not a number");
        }
        store.isNeedCurrencyConfirm = *confirms >= 1;
    }
    if (values.Has("appLog")) {
        LPlayerUtils::Save("appLog", values.Int("appLog").value_or(-1));
    }
    if (const std::optional<int> icon = values.Int("channelIcon")) {
        store.isOpenChannelIcon = *icon > 0;
    }
}

void SdkAnswers::PassByMethodName(const std::string& param, const std::map<std::string, TextCallback>& callbacks) {
    if (param.empty()) {
        Log::Error("param null");
        return;
    }
    // The answer finds its callback by its "name" field, which must equal the key the callback was
    // kept under; an unknown name is ignored.
    const auto found = callbacks.find(ServerAnswer(param).Text("name"));
    if (found != callbacks.end()) {
        Log::Info("callback logic");
        Tell(found->second, param);
    }
}

std::string SdkAnswers::TotalPriceOf(const std::string& data) {
    const ServerAnswer answer(data);
    const Json* totals = answer.Find("data");
    // A missing "data" is no error and gives an empty text below; "data" of another kind than an
    // object gives "0".
    if (!answer.IsObject() || (totals && !totals->IsObject())) {
        return "0";
    }
    return totals ? ServerAnswer::Of(*totals).Text("date_sum_pay") : "";
}
