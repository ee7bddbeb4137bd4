/*
 * Destroys the panel's object if BeDestroyClose is set, and tells the caller so.
 */
#include "framework/ui/FormBase.h"

#include "engine/reflect/Register.h"

REGISTER(FormBase, StackedPanel, FIELDS(BeDestroyClose));

bool FormBase::DestroyClose() {
    if (BeDestroyClose) {
        Owner().Destroy();
    }
    return BeDestroyClose;
}
