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

namespace {

/// Keeps the back key from the panels behind a sheet. A type of its own, so that it can be found again.
struct BackKeyShield {
    void operator()() const {}
};

void RemoveShield(List<UiMgr::Action>& actions) {
    const auto shield =
        std::ranges::find_if(actions, [](UiMgr::Action& action) { return action.target<BackKeyShield>(); });
    if (shield != actions.end()) {
        actions.erase(shield);
    } else if (!actions.empty()) {
        // A panel that closed behind the sheet took the shield off in place of its own action.
        actions.pop_back();
    }
}

}  // namespace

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
    if (UiMgr::self) {
        UiMgr::self->PanelAction.Add(BackKeyShield());
    }
    if (seconds > 0) {
        Run(ConfirmLater());
    }
}

void HostSheet::OnDisable() {
    TimeScale::SetPause(false);
    if (UiMgr::self) {
        RemoveShield(UiMgr::self->PanelAction);
    }
}

// Late, so that the shield is still there when the game looks at the key. The press that opened the sheet, through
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
