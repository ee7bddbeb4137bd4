#pragma once

#include "engine/scene/Component.h"
#include "hud/results/PanelGameSuccess.h"

/// Offers the higher of the two VIP levels.
class PanelVip_Diamond : public Component {
public:
    /// With `gamesuccesspop`, closing the offer opens the result screen.
    static void OpenPanel(bool gamesuccesspop, const std::function<void()>& /*successAction*/) {
        NotYetWritten("PanelVip_Diamond::OpenPanel");
        if (gamesuccesspop) {
            PanelGameSuccess::OpenPanel(false);
        }
    }
};
