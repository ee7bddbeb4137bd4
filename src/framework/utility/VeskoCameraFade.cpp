/*
 * Draws a texture over the whole screen with an opacity that changes over time. Starting a fade
 * hands its type, length and callback to an action object and enables the component, whose Update
 * then advances the action and whose OnGui draws it. A fade in raises the opacity from 0 to 1 and
 * so covers the screen; a fade out uncovers it. After a fade in the component stays enabled and
 * holds the cover, and after a fade out it switches itself off.
 */
#include "framework/utility/VeskoCameraFade.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Gui.h"

REGISTER(VeskoCameraFade, Component, FIELDS(defDuration));

void VeskoCameraFadeAction::Fade(VeskoCameraFadeType type, float seconds, std::function<void()> onEnd) {
    fadeType = type;
    duration = seconds;
    callback = std::move(onEnd);
    progress = 0;
    timeCurr = 0;
    enabled = true;
    OnFade();
}

bool VeskoCameraFadeAction::Update(float deltaTime) {
    // Met on the update after a fade has ended. True tells the component to switch off.
    if (timeCurr >= duration) {
        return fadeType == VeskoCameraFadeType::Out;
    }
    timeCurr += deltaTime;
    // Clamped so that the last step lands on the end value: 0.6 seconds into a fade of 0.5 gives
    // 1, not 1.2.
    progress = duration > 0 ? std::clamp(timeCurr / duration, 0.0f, 1.0f) : 1.0f;
    if (fadeType == VeskoCameraFadeType::In) {
        OnUpdate(progress);
    } else if (fadeType == VeskoCameraFadeType::Out) {
        OnUpdate(1 - progress);
    }
    if (timeCurr >= duration) {
        OnEnd();
        // Cleared before the callback runs, or a fade started there would be marked as ended.
        enabled = false;
        // The callback may start the next fade, which brings a callback of its own.
        const std::function<void()> finished = std::move(callback);
        callback = nullptr;
        if (finished) {
            finished();
        }
    }
    // False even when the fade has just ended, because the callback may have started another one
    // that needs the component enabled.
    return false;
}

namespace {

std::uint8_t Channel(float value, float alpha) {
    constexpr float kFull = 255;
    // Scales a colour part by its alpha and rounds: 1 at an alpha of 0.5 gives 127.5, stored as
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value * alpha, 0.0f, 1.0f) * kFull));
}

}  // namespace

void VeskoCameraFadeAlpha::SetTexture(Color color) {
    // The colour parts are multiplied by alpha, but alpha itself is passed with 1 so that it is
    // not squared.
    const Pixel pixel{Channel(color.r, color.a), Channel(color.g, color.a), Channel(color.b, color.a),
                      Channel(color.a, 1)};
    texture = Texture(Bitmap(1, 1, pixel));
}

void VeskoCameraFadeAlpha::OnFade() {
    from = 0;
    to = 1;
}

void VeskoCameraFadeAlpha::OnUpdate(float progressVal) {
    alpha = from + (to - from) * progressVal;
}

void VeskoCameraFadeAlpha::OnGUI(Rect rect) {
    guiColor.a = alpha;
    Gui::DrawTexture(rect, texture, guiColor);
}

void VeskoCameraFade::OnInstance() {
    DontDestroy();
    SetGUIRect();
    SetEnabled(false);
}

VeskoCameraFadeAction& VeskoCameraFade::FadeAction() {
    // Made on first use, so a fade, an update or a draw can come first.
    if (!mfadeAction) {
        auto alpha = std::make_unique<VeskoCameraFadeAlpha>();
        alpha->SetTexture(kWhite);
        mfadeAction = std::move(alpha);
    }
    return *mfadeAction;
}

void VeskoCameraFade::Fade(VeskoCameraFadeType type, float duration, std::function<void()> callback) {
    FadeAction().Fade(type, duration, std::move(callback));
    SetEnabled(true);
}

void VeskoCameraFade::FadeIn(float duration, std::function<void()> callback) {
    Fade(VeskoCameraFadeType::In, duration, std::move(callback));
}

void VeskoCameraFade::FadeIn(std::function<void()> callback) {
    // Without a given length, a fade in takes this constant, while a fade out takes the adjustable
    // defDuration.
    FadeIn(kFixedFadeIn, std::move(callback));
}

void VeskoCameraFade::FadeOut(float duration, std::function<void()> callback) {
    Fade(VeskoCameraFadeType::Out, duration, std::move(callback));
}

void VeskoCameraFade::FadeOut(std::function<void()> callback) {
    FadeOut(defDuration, std::move(callback));
}

void VeskoCameraFade::FadeInOut(float duration, std::function<void()> inCallback, std::function<void()> outCallback) {
    FadeIn(duration, [this, duration, inCallback = std::move(inCallback), outCallback = std::move(outCallback)] {
        if (inCallback) {
            inCallback();
        }
        // Starts once the screen is covered and inCallback has run, so inCallback can change what
        // lies behind the cover. A fade that inCallback starts itself is replaced by this one.
        FadeOut(duration, outCallback);
    });
}

void VeskoCameraFade::FadeInOut(std::function<void()> inCallback, std::function<void()> outCallback) {
    FadeInOut(defDuration, std::move(inCallback), std::move(outCallback));
}

void VeskoCameraFade::SetGUIRect() {
    // Measured when this runs and not at each draw, so a new screen size takes effect only through
    // another call.
    guiRect = Gui::Area(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

void VeskoCameraFade::Update() {
    if (FadeAction().Update(Time::Delta())) {
        SetEnabled(false);
    }
}

void VeskoCameraFade::OnGui() {
    FadeAction().OnGUI(guiRect);
}
