#pragma once

#include "engine/scene/Component.h"

/// The seven-day sign-in.
class PanelSevenLogin : public Component {
public:
    static inline Ref<PanelSevenLogin> self;

    static void getSevelLoginData();
    static void saveSevenLoginData();
};
