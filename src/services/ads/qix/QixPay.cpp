/*
 * Keeps the list of pay items that a scene supplies and reports how purchases end. QixPayConfig
 * indexes its items by charge id when it is created, so GetPayItem finds nothing before that.
 * QixPayCallback turns the two result messages into calls of its events.
 */
#include "services/ads/qix/QixPay.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "services/bridge/Listeners.h"
#include "services/bridge/ServerAnswer.h"

namespace qix {

Ref<QixPayConfig> QixPayConfig::getInstance() {
    if (!Instance) {
        Instance = World::First<QixPayConfig>();
    }
    return Instance;
}

void QixPayConfig::OnCreate() {
    Owner().KeepAcrossScenes();
    Instance = this;
    // A config without items leaves the index of an earlier one in place.
    if (VxPayItems.empty()) {
        return;
    }
    payIndexMaps.clear();
    for (const PayItem& item : VxPayItems) {
        if (!item.VxName.empty() || !item.iosName.empty()) {
            // With a repeated charge id the later item wins.
            payIndexMaps[item.chargeId] = item;
            Log::Info("pay item {}: {}", item.chargeId, item.VxName.empty() ? item.iosName : item.VxName);
        }
    }
}

const PayItem* QixPayConfig::GetPayItem(int chargeId) {
    const auto found = payIndexMaps.find(chargeId);
    const bool isKnown = found != payIndexMaps.end();
    Log::Info("GetPayItem:{} , {}", chargeId, isKnown ? "True" : "False");
    // The pointer leads into the static map and dangles once a new config clears it.
    return isKnown ? &found->second : nullptr;
}

List<std::string> QixPayConfig::getAllCharges(std::optional<bool> isMonth) const {
    List<std::string> names;
    for (const PayItem& item : VxPayItems) {
        // Without a filter all items pass; true keeps the monthly ones and false the others.
        if (!isMonth || item.isMonthly == *isMonth) {
            names.Add(isMIPay ? item.miName : item.VxName);
        }
    }
    return names;
}

void QixPayCallback::OnSuccess(const std::string& goodsId) {
    Log::Info("Pay OnSuccess");
    Tell(OnSuccessEvt, goodsId);
}

void QixPayCallback::OnFail(const std::string& text) {
    Log::Info("Pay OnFail : {}", text);
    // A failure is a JSON object with two texts, whereas a success is the bare goods id.
    const ServerAnswer answer(text);
    Tell(OnFailEvt, answer.Text("goodsId"), answer.Text("msg"));
}

}  // namespace qix

using qix::PayItem;
using qix::QixPayCallback;
using qix::QixPayConfig;

RECORD(PayItem, FIELDS(chargeId, isMonthly, displayName, VxName, VxPrice, miName, miPrice, iosName, iosPrice));
REGISTER(QixPayConfig, Component, FIELDS(VxPayItems, isMIPay));
REGISTER(QixPayCallback, Component, CALLS(OnSuccess, OnFail));
