#pragma once

#include <functional>
#include <string>

enum class PayResultCode { 计费成功 = 1, 计费中, 配置未找到, 计费失败 };

/// How a purchase was paid.
enum class PayType { 无, 金币, 钻石, 材料, 计费点 };

/// What the Java side answers to a charge.
struct LPaymentResultCode {
    static constexpr int PAYMENT_SUCCESS = 1;
    static constexpr int PAYMENT_FAILED = 2;
    static constexpr int PAYMENT_NORESULT = -1;
    static constexpr int PAYMENT_CANCEL = -9;
    static constexpr int PAYMENT_OPERATORE_CANCEL = 4;
};

/// How a purchase ended.
struct PayResult {
    PayResultCode code = PayResultCode::计费失败;
    std::string message;

    bool IsPaid() const { return code == PayResultCode::计费成功; }
};

/// The numbers are the charge id and a PayType; both are -1 if nothing was charged.
using PayCallback = std::function<void(const PayResult&, int, int)>;

/// Takes the player's yes or no.
using ChoiceCallback = std::function<void(bool)>;
