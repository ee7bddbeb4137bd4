#include "services/sdk/TarvelManager.h"

#include "engine/core/Faults.h"

TarvelManager& TarvelManager::GetInstance() {
    static TarvelManager instance;
    return instance;
}

bool TarvelManager::IsForceValidateUIChannel() const {
    return NotYetWritten("TarvelManager::IsForceValidateUIChannel");
}
