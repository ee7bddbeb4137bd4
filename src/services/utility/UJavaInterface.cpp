/*
 * Publishes the latest created receiver in self, where UPayment::Receiver finds it.
 */
#include "services/utility/UJavaInterface.h"

#include "engine/reflect/Register.h"

REGISTER(UJavaInterface, LJavaInterface, STATE(self));

void UJavaInterface::OnCreate() {
    self = this;
    Owner().KeepAcrossScenes();
}

void UJavaInterface::OnDestroy() {
    // A newer receiver may have taken self already, and must keep it.
    if (self == this) {
        self = nullptr;
    }
}
