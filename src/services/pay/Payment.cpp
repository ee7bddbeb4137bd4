#include "services/pay/Payment.h"

#include "engine/core/Faults.h"

Payment& Payment::GetInstance() {
    static Payment instance;
    return instance;
}

void Payment::CallBuyItemCharge(int, PayCallback, int, int, LPayReason, bool) {
    NotYetWritten("Payment::CallBuyItemCharge");
}

bool Payment::GetIsSpecialUser() const {
    return NotYetWritten("Payment::GetIsSpecialUser");
}

bool Payment::GetIsPaying() const {
    return NotYetWritten("Payment::GetIsPaying");
}
