/*
 * Runs the sound switch and passes the other presses on to the two text pages and to Payment. The
 * sound state lives in SoundEffectMgr, and the panel only mirrors it in the two faces of the
 * button.
 */
#include "menus/options/PanelGameOption.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/ClickRouter.h"
#include "menus/options/OptionPage.h"
#include "services/pay/Payment.h"

REGISTER(PanelGameOption, StackedPanel, FIELDS(panelHelp, panelAbout, btnMore, musicOn, musicOff), STATE(self),
         CALLS(BtnMusic, BtnHelp, BtnAbout, BtnMore), CALL_AS("OpenPanel", [] { PanelGameOption::OpenPanel(); }));

void PanelGameOption::OnOpened() {
    // A panel looked at outside the game has no sound.
    const Ref<SoundEffectMgr> sound = SoundEffectMgr::self;
    // On opening, a background volume of 0 counts as off; after a press the face follows
    // beAllSoundPlay instead.
    ShowMusicFace(!sound || sound->bgAS->volume != 0);
    btnMore->SetActive(Payment::GetInstance().HaveMoreGame());
}

void PanelGameOption::OnClosed() {
    Owner().Destroy();
    self = nullptr;
}

void PanelGameOption::BtnBack() {
    PlayClickSound();
    exitPanel();
}

void PanelGameOption::BtnMusic() {
    PlayClickSound();
    SoundEffectMgr& sound = *SoundEffectMgr::self;
    if (sound.beAllSoundPlay) {
        sound.SetAllSoundStop();
        SoundEffectMgr::SetMute(true);
    } else {
        sound.SetAllSoundPlay();
        // Switching on also chooses the menu track.
        sound.SetPlayBgAC(sound.M_BG_Menu);
        SoundEffectMgr::SetMute(false);
    }
    // Read again after the switch, so the face shows the state the manager ended in.
    ShowMusicFace(sound.beAllSoundPlay);
}

void PanelGameOption::ShowMusicFace(bool isOn) {
    musicOn->SetActive(isOn);
    musicOff->SetActive(!isOn);
}

void PanelGameOption::BtnHelp() {
    PlayClickSound();
    panelHelp->openPanel();
}

void PanelGameOption::BtnAbout() {
    PlayClickSound();
    panelAbout->openPanel();
}

void PanelGameOption::BtnMore() {
    PlayClickSound();
    Payment::GetInstance().ShowMoreGame();
}
