#pragma once

#include "engine/scene/Component.h"

/// The arrow that urges a dawdling player on.
class GoRight : public Component {
public:
    void showGoRight(bool beshow);
};
