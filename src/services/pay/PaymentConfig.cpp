#include "services/pay/PaymentConfig.h"

#include "engine/core/Faults.h"

const LPayItem* PaymentConfig::GetPayConfigItem(int, int, DealPayReason, bool) {
    NotYetWritten("PaymentConfig::GetPayConfigItem");
    return nullptr;
}

std::string PaymentConfig::GetItemBuyBack(int, int) {
    return NotYetWritten("PaymentConfig::GetItemBuyBack");
}
