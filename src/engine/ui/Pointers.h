#pragma once

#include "engine/scene/Object.h"

/// Turns the mouse and the fingers into events for the UI. A frame in which none of them does anything costs nothing.
namespace Pointers {

/// The object that a press on `hit` goes to; may be empty.
Ref<Object> PressTarget(Ref<Object> hit);

Ref<Object> Selected();
void Select(Ref<Object> object);

// For the engine's frame:

void Update();
void Reset();

}  // namespace Pointers
