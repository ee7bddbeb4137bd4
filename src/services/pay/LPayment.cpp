#include "services/pay/LPayment.h"

Ref<LPayment> LPayment::Instance() {
    NotYetWritten("LPayment::Instance");
    return nullptr;
}

float LPayment::TotalPay() {
    return NotYetWritten("LPayment::TotalPay");
}

float LPayment::TodayPay() {
    return NotYetWritten("LPayment::TodayPay");
}
