#pragma once

#include "engine/scene/Component.h"

class Animator;
class PanelMainMenu;

/// The main menu's intro, played once: the logo drops in, and then the buttons slide to their places.
class MainMenuInitAni : public Component {
public:
    Ref<PanelMainMenu> panelManiMenu;
    Ref<Animator> logoAni;
    Ref<Object> aniControl;  // an effect that goes with the logo
    Ref<Object> btnGroupTopTF;
    Ref<Object> btnGroupBottomTF;
    Ref<Object> btnBackTF;
    Ref<Object> btnStartTF;
    Ref<Object> btnControlTF;

    bool initAniOver = false;

    /// Plays the intro, or skips it.
    void ShowInitAni(bool show);

private:
    struct Group {
        Ref<Object> object;
        Vec2 startOffset;
    };

    void OnEnable() override;

    List<Group> Groups() const;
    Routine Play();
    void Finish();

    bool showInitAni = true;
};
