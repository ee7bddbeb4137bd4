#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/List.h"
#include "services/bridge/JavaClass.h"
#include "services/bridge/LSDK_StringCallback.h"

// How the SDK facades read the answers that Java sends them. The utility library's copy reads them the same way.
namespace SdkAnswers {

using TipCallback = std::function<void(const std::string& tip)>;

/// The callbacks of the requests that answer through a fixed handler: one for each handler, the latest request's.
class HandlerSlots {
public:
    /// Keeps the callback, and calls a Java method whose last argument names the handler of its answer.
    template <class... Arguments>
    void Request(const JavaClass& javaClass, const std::string& method, const std::string& handler,
                 TextCallback callback, const Arguments&... arguments) {
        slots[handler] = std::move(callback);
        javaClass.Call(method, arguments..., handler);
    }

    void Keep(const std::string& handler, TextCallback callback) { slots[handler] = std::move(callback); }

    /// Hands an answer to the callback that is kept for a handler.
    void Pass(const std::string& handler, const std::string& answer);

private:
    std::map<std::string, TextCallback> slots;
};

/// The player's name: in the editor the one kept on this computer, else the one that Java gives.
std::string NickName(const JavaClass& javaClass);
bool IsNicknameModified();

/// The answer to a rename: the callback hears whether the name was taken; a taken name is marked as changed and,
/// in the editor, kept.
void ReadRenameAnswer(const std::string& res, const TipCallback& showTip, const StatusCallback& callback);

/// A server reward: applies its entries through `grant`. Answers whether the game should hear of it.
bool ReadRewardAnswer(const std::string& data, const TipCallback& showTip,
                      const std::function<void(const List<std::string>&)>& grant);

/// Where a facade keeps the parameters of the server's package answer.
struct ParameterStore {
    std::map<std::string, std::string>& serverDynamicData;
    bool& isNeedCurrencyConfirm;
    bool& isOpenChannelIcon;
    bool isLogged;  // each parameter also goes to the engine's log
};

/// Copies the parameters into the store, then reads the few that the facade keeps apart. The editor's test parameter
/// takes part only in those reads. Throws std::runtime_error at the first value that cannot be read: a null
/// parameter, or an "isShowCostConfirm" that is no number; what was read before it stays.
void ReadPackageParameters(Json param, const ParameterStore& store, const std::string& testParamKey,
                           const std::string& testParamValue);

/// The day's total that the server answers to a price query: empty when it names none, "0" when it cannot be read.
std::string TotalPriceOf(const std::string& data);

/// The answer of a generic call goes to the callback kept under the method key that it names.
void PassByMethodName(const std::string& param, const std::map<std::string, TextCallback>& callbacks);

}  // namespace SdkAnswers
