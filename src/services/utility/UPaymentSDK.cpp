#include "services/utility/UPaymentSDK.h"

#include "engine/core/Faults.h"
#include "engine/reflect/Register.h"

REGISTER(UPaymentSDK, Component);

bool UPaymentSDK::IsSpecialUser() {
    return NotYetWritten("UPaymentSDK::IsSpecialUser");
}
