#pragma once

#include "engine/scene/Component.h"

/// A rare monster that makes an entrance of its own.
class SpecialEnemy : public Component {
public:
    static inline int ShowShoesAudioNum = 0;  // counted anew in each level
};
