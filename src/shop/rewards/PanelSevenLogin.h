#pragma once

#include "engine/scene/Component.h"

/// The seven-day sign-in.
class PanelSevenLogin : public Component {
public:
    static inline Ref<PanelSevenLogin> self;

    static void OpenPanel() { NotYetWritten("PanelSevenLogin::OpenPanel"); }
    static bool showSevenLogin() { return NotYetWritten("PanelSevenLogin::showSevenLogin"); }
    static void getSevelLoginData();
    static void saveSevenLoginData();
};
