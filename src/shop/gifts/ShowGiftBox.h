#pragma once

#include "engine/scene/Component.h"

/// Decides which offers are pushed at the player.
class ShowGiftBox {
public:
    static bool beShowTryRoleBuy() { return NotYetWritten("ShowGiftBox::beShowTryRoleBuy"); }
};
