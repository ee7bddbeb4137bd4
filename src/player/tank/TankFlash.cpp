/*
 * Restarts a timer whenever the object is enabled, and turns the share that is left into tint and
 * flinch.
 */
#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"

/// Shown for a hit: the tank's body flushes red and flinches. When that has faded, it hides its own object.
class TankFlash : public Component {
public:
    Ref<Object> body;
    float seconds = 0.2f;
    AudioClip sound;

private:
    static constexpr float kStrongestTint = 0.38f;

    void OnEnable() override {
        secondsLeft = seconds;
        SoundEffectMgr::self->SetPlayEffectAC(sound);
    }

    void Update() override {
        secondsLeft -= Tool::deltaTime;
        // With 0.1 of 0.2 seconds left, the strength is 0.5 and the tint's alpha 0.19. The clamp
        // makes the last frame exactly 0, so no red remains after hiding.
        Apply(Clamp01(secondsLeft / seconds));
        if (secondsLeft <= 0) {
            Owner().Hide();
        }
    }

    void Apply(float strength) const {
        // The body needs at least two materials.
        Material overlay = body->Get<Renderer>()->OwnMaterials()[1];
        overlay.SetColor("_TintColor", Color{1, 0, 0, kStrongestTint * strength});
        body->Get<Animator>()->SetFloat("Flinch", strength);
    }

    float secondsLeft = 0;
};

REGISTER(TankFlash, Component, FIELDS(body, seconds, sound));
