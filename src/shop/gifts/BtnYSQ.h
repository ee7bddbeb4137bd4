#pragma once

#include "engine/scene/Component.h"

/// The red packet on the chapter screen.
class BtnYSQ : public Component {
public:
    bool beShowYSQBtn = false;
};
