#pragma once

#include "framework/ui/Panel.h"

class PanelGameAbout;
class PanelGameHelp;

/// The sound switch, and the way to the help and about pages. It is made afresh at each opening.
class PanelGameOption : public Panel<PanelGameOption> {
public:
    Ref<PanelGameHelp> panelHelp;
    Ref<PanelGameAbout> panelAbout;
    Ref<Object> btnMore;
    Ref<Object> musicOn;  // the two faces of the sound button
    Ref<Object> musicOff;

    void BtnBack() override;
    void BtnMusic();
    void BtnHelp();
    void BtnAbout();
    void BtnMore();

private:
    void OnOpened() override;
    void OnClosed() override;

    void ShowMusicFace(bool isOn);
};
