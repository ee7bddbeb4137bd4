#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "framework/base/Singletons.h"

enum class VeskoCameraFadeType { In = 1, Out = 2 };

/// One way of covering the screen. A fade in covers it as progress goes from 0 to 1, a fade out uncovers it.
class VeskoCameraFadeAction {
public:
    virtual ~VeskoCameraFadeAction() = default;

    float duration = 1;
    VeskoCameraFadeType fadeType = VeskoCameraFadeType::In;
    std::function<void()> callback;
    bool enabled = false;
    float progress = 0;
    float timeCurr = 0;

    void Fade(VeskoCameraFadeType type, float seconds, std::function<void()> onEnd);
    /// True once a fade out is over: the overlay may go.
    bool Update(float deltaTime);

    virtual void OnFade() = 0;
    virtual void OnUpdate(float progressVal) = 0;
    virtual void OnEnd() = 0;
    virtual void OnGUI(Rect guiRect) = 0;
};

/// Covers the screen with a texture that grows opaque.
class VeskoCameraFadeAlpha : public VeskoCameraFadeAction {
public:
    float alpha = 0;
    Texture texture;
    float to = 1;
    float from = 0;
    Color guiColor = kWhite;

    void SetTexture(Color color);
    void SetTexture(Texture newTexture) { texture = std::move(newTexture); }

    void OnFade() override;
    void OnUpdate(float progressVal) override;
    void OnEnd() override {}
    void OnGUI(Rect guiRect) override;
};

/// A full-screen overlay for covering and uncovering the screen.
class VeskoCameraFade : public VeskoInstanceMono<VeskoCameraFade> {
public:
    static constexpr float kFixedFadeIn = 0.5f;

    Rect guiRect{};
    float defDuration = 0.5f;

    void Fade(VeskoCameraFadeType type, float duration, std::function<void()> callback);
    void FadeIn(float duration, std::function<void()> callback);
    void FadeIn(std::function<void()> callback);
    void FadeOut(float duration, std::function<void()> callback);
    void FadeOut(std::function<void()> callback);
    /// Covers over the duration, runs the first action, uncovers over the duration and runs the second.
    void FadeInOut(float duration, std::function<void()> inCallback, std::function<void()> outCallback);
    void FadeInOut(std::function<void()> inCallback, std::function<void()> outCallback);
    void SetGUIRect();
    void SetGUIRect(Rect rect) { guiRect = rect; }

    /// Made as a white alpha fade when first asked for.
    VeskoCameraFadeAction& FadeAction();

private:
    void OnInstance() override;
    void Update() override;
    void OnGui() override;

    std::unique_ptr<VeskoCameraFadeAction> mfadeAction;
};
