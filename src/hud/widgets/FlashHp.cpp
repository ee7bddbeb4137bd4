#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"

/// Fades its object's image out and in for as long as it is shown.
class FlashHp : public Component {
private:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr Color kOpaque{1, 1, 1, 1};
    static constexpr Color kFaded{1, 1, 1, 0};

    void OnCreate() override { FlashIma = Get<Image>(); }

    void OnEnable() override {
        flash =
            Tween::Field(*FlashIma, FlashIma->color, kFaded, kFadeSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
    }

    void OnDisable() override {
        flash.Kill();
        FlashIma->color = kOpaque;
    }

    Ref<Image> FlashIma;
    Tween flash;
};

REGISTER(FlashHp, Component);
