#include "host/HostSheet.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"
#include "services/bridge/Listeners.h"

REGISTER(HostSheet, Component, FIELDS(seconds, progress), CALLS(Confirm, Cancel));

void HostSheet::Open(const std::string& templateName, const Json& arguments, Outcome outcome) {
    const Ref<Object> sheet = Templates::Build(templateName, arguments);
    sheet->KeepAcrossScenes();
    sheet->Get<HostSheet>()->outcome = std::move(outcome);
}

bool HostSheet::IsOpen() {
    return static_cast<bool>(World::First<HostSheet>());
}

void HostSheet::OnEnable() {
    openedFrame = Time::FrameCount();
    TimeScale::SetPause(true);
    heldBackKeyOf = UiMgr::self;
    if (heldBackKeyOf) {
        ++heldBackKeyOf->backKeyHolders;
    }
    if (seconds > 0) {
        Run(ConfirmLater());
    }
}

void HostSheet::OnDisable() {
    TimeScale::SetPause(false);
    if (heldBackKeyOf) {
        --heldBackKeyOf->backKeyHolders;
    }
    heldBackKeyOf = nullptr;
}

// Late, so that the game has looked at the key while the sheet still held it. The press that opened the sheet, through
// the game's back key, does not also close it.
void HostSheet::LateUpdate() {
    if (seconds <= 0 && Time::FrameCount() > openedFrame && Input::KeyPressed(Key::Escape)) {
        Cancel();
    }
}

Routine HostSheet::ConfirmLater() {
    for (float shown = 0; shown < seconds; shown += Time::RealDelta()) {
        progress->SetFillAmount(shown / seconds);
        co_await NextFrame();
    }
    Confirm();
}

void HostSheet::Close(bool confirmed) {
    Owner().Hide();
    Owner().Destroy();
    Tell(std::exchange(outcome, {}), confirmed);
}
