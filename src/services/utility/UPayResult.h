#pragma once

#include <functional>
#include <string>

#include "services/log/LogData.h"
#include "services/pay/LPayItem.h"
#include "services/pay/PayResult.h"

/// The SDK copy's answers: those of the SDK layer, and two that nothing gives here.
enum class UPayResultCode { 计费成功 = 1, 计费中, 配置未找到, 计费失败, 金币不足, 钻石不足 };

struct UPayResult {
    UPayResultCode code = UPayResultCode::计费失败;
    std::string message;

    bool IsPaid() const { return code == UPayResultCode::计费成功; }
};

/// The numbers are the charge id and a UPayType; both are -1 if nothing was charged.
using UPayCallback = std::function<void(const UPayResult&, int, int)>;

using UPaymentResultCode = LPaymentResultCode;
using UDealPayReason = DealPayReason;
using UPayReason = LPayReason;
using UPayType = PayType;
