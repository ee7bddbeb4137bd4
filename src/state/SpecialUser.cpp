/*
 * A simulation switch on Data::self wins; otherwise payment decides, unless the channel forces
 * validation.
 */
#include "state/SpecialUser.h"

#include "services/pay/Payment.h"
#include "services/sdk/TarvelManager.h"
#include "state/Data.h"

bool IsSpecialUser() {
    return Data::self->isSimulateSpecialUser ||
           (Payment::GetInstance().GetIsSpecialUser() && !TarvelManager::GetInstance().IsForceValidateUIChannel());
}
