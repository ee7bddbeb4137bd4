#pragma once

#include "framework/ui/Panel.h"

class InputField;

/// The main menu's box for a redeem code. One code of the settings is not sent: it turns on the simulated special user.
class CDKeyPanel : public Panel<CDKeyPanel> {
public:
    Ref<InputField> cdkeyInput;
    Ref<Object> btnSure;

    /// Shows the panel, and hands it to the main menu, which holds it from then on.
    static void OpenPanel();

    void getCdKeyBack();
    void closePanel();
    void BtnBack() override { closePanel(); }

    /// The setting "redeem" / "simulationCode"; empty when unset, and then nothing matches it.
    static std::string SimulationCode();

private:
    void OnCreate() override;
    bool TakesDepth() const override { return false; }
    void OnOpened() override;
    Routine SelectBox();
};
