/*
 * Plays the main menu's intro at the first enabling and goes straight to the resting state at
 * later ones. Play() waits for the logo, slides the button groups in and then calls Finish(),
 * which the skipped intro calls too. Finish() opens the menu to clicks and sets initAniOver, for
 * which PanelMainMenu::Update() waits.
 */
#include "menus/main/MainMenuInitAni.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"
#include "menus/main/PanelMainMenu.h"

REGISTER(MainMenuInitAni, Component,
         FIELDS(panelManiMenu, logoAni, aniControl, btnGroupTopTF, btnGroupBottomTF, btnBackTF, btnStartTF,
                btnControlTF),
         STATE(initAniOver));

namespace {

constexpr const char* kLogoAtRest = "mainmenu_idle";
constexpr float kSlideSeconds = 0.3f;
constexpr float kSecondsUntilClicks = 0.5f;

}  // namespace

List<MainMenuInitAni::Group> MainMenuInitAni::Groups() const {
    // Offsets from the resting place: a negative x starts a group to the left of it, and the start
    // button moves only vertically.
    return {{btnGroupTopTF, {-200, 0}},
            {btnBackTF, {200, 0}},
            {btnGroupBottomTF, {-200, 0}},
            {btnStartTF, {0, -400}},
            {btnControlTF, {-200, 0}}};
}

void MainMenuInitAni::OnEnable() {
    aniControl->Hide();
    ShowInitAni(std::exchange(showInitAni, false));
}

void MainMenuInitAni::ShowInitAni(bool show) {
    if (!show) {
        logoAni->Play(kLogoAtRest);
        Finish();
        return;
    }
    initAniOver = false;
    aniControl->Show();
    logoAni->Owner().Show();
    for (const Group& group : Groups()) {
        group.object->Hide();
    }
    Run(Play());
}

Routine MainMenuInitAni::Play() {
    do {
        // The wait comes before the check, which gives the animator a frame to enter its state.
        co_await NextFrame();
    } while (!logoAni->CurrentState().HasEnded());
    logoAni->Play(kLogoAtRest);
    for (const auto& [object, startOffset] : Groups()) {
        object->Show();
        const Ref<RectTransform> rect = object->Get<RectTransform>();
        // Read before the shift, as the tween has to end here: a group resting at x 100 starts at
        // -100 and returns to 100.
        const Vec2 rest = rect->AnchoredPosition();
        rect->SetAnchoredPosition(rest + startOffset);
        Tween::MoveAnchored(object, rest, kSlideSeconds);
    }
    // The slide takes 0.3 seconds, so clicks open 0.2 seconds after the groups have arrived.
    co_await Seconds(kSecondsUntilClicks);
    Finish();
}

void MainMenuInitAni::Finish() {
    panelManiMenu->canClick = true;
    initAniOver = true;
}
