#pragma once

#include "engine/scene/Component.h"

/// Offers the lower of the two VIP levels.
class PanelVip_Gold : public Component {
public:
    static void OpenPanel(bool /*gamesuccesspop*/, const std::function<void()>& /*successAction*/) {
        NotYetWritten("PanelVip_Gold::OpenPanel");
    }
};
