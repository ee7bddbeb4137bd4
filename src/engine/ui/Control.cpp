/*
 * Registers the interactable flag as a field and its setter as a callable operation.
 */
#include "engine/ui/Control.h"

#include "engine/reflect/Register.h"

REGISTER(Control, Component, FIELDS(interactable), CALLS(SetInteractable));
