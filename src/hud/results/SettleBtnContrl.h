#pragma once

#include "engine/scene/Component.h"

/// The buy, upgrade and repair buttons of the role that a result screen offers.
class SettleBtnContrl : public Component {
public:
    void updateBtn();
};
