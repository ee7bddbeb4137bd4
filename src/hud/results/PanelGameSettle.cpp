#include "engine/reflect/Register.h"
#include "framework/ui/Panel.h"

/// A bare result screen: it holds the game still until the back key closes it.
class PanelGameSettle : public StackedPanel {
public:
    void openPanel() { Owner().Show(); }

private:
    bool TakesDepth() const override { return false; }
    bool PausesGame() const override { return true; }
};

REGISTER(PanelGameSettle, StackedPanel, CALLS(openPanel));
