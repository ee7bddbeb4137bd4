#pragma once

#include "framework/ui/Panel.h"

/// The notice of what the game is made with, shown after the day's login on the channels that ask for it. It is made
/// afresh at each opening.
class PanelBanHao : public Panel<PanelBanHao> {
public:
    Ref<Object> btnBack;

    /// Only where the channel asks for the notice.
    static void OpenPanel();

    void OnButtonClick(Object& clicked);

private:
    void OnCreate() override;
    void OnClosed() override;
};
