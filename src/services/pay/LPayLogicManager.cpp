#include "services/pay/LPayLogicManager.h"

#include "engine/core/Faults.h"

void LPayLogicManager::dealBuy(const LPayItem*, int, int, bool, PayCallback, bool) {
    NotYetWritten("LPayLogicManager::dealBuy");
}

void LPayLogicManager::dealUpgrade(const LPayItem*, int, int, PayCallback, bool) {
    NotYetWritten("LPayLogicManager::dealUpgrade");
}

void LPayLogicManager::dealQuickUpgrade(const LPayItem*, int, int, PayCallback, bool) {
    NotYetWritten("LPayLogicManager::dealQuickUpgrade");
}
