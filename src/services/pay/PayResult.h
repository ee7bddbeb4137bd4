#pragma once

#include <functional>
#include <string>

enum class PayResultCode { 计费成功 = 1, 计费中, 配置未找到, 计费失败 };

/// How a purchase ended.
struct PayResult {
    PayResultCode code = PayResultCode::计费失败;
    std::string message;
};

/// The numbers are the charge id and the way of paying; both are -1 if nothing was charged.
using PayCallback = std::function<void(const PayResult&, int, int)>;
