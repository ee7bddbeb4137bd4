#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

class Image;
class UiMgr;

/// Something that the host shows in front of the game, as a phone would show another app. It holds the pause and the
/// back key meanwhile. Its content extends "host/sheet".
class HostSheet : public Component {
public:
    using Outcome = std::function<void(bool confirmed)>;

    float seconds = 0;    // above 0: it confirms itself after that much real time, and cannot be cancelled
    Ref<Image> progress;  // fills meanwhile

    /// Builds a template with these arguments. `outcome` runs once, when the sheet closes.
    static void Open(const std::string& templateName, const Json& arguments, Outcome outcome = {});
    static bool IsOpen();

    void Confirm() { Close(true); }
    void Cancel() { Close(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Routine ConfirmLater();
    void Close(bool confirmed);

    Outcome outcome;
    int openedFrame = 0;
    Ref<UiMgr> heldBackKeyOf;  // the game's back key, which it answers alone meanwhile
};
