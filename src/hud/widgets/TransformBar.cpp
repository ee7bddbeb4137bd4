/*
 * Follows the tank's transformation charge until the transformation begins, then times a flare and
 * hides its own object. Update picks one path per frame: hide for other tanks, run the flare, or
 * watch the tank. Enabling the object again resets the charge and the flare.
 */
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/Tool.h"
#include "player/tank/Player.h"
#include "state/Data.h"

/// The racing car's charge for its transformation. It flares when that begins, and then goes away.
class TransformBar : public Component {
public:
    Ref<Image> transformIMG;
    Ref<Text> transformNun;
    Ref<Object> transformAni;  // the flare

    void SetTransformBar() { Owner().Hide(); }

private:
    static constexpr float kFullFill = 0.95f;
    static constexpr float kFlareSeconds = 1.5f;

    void OnEnable() override {
        ShowCharge(0);
        transformAni->Hide();
        beAni = false;
        aniTM = 0;
    }

    void Update() override {
        // The bar belongs to the last tank index alone.
        if (Data::self->curPlayerI != Data::MaxPlayer - 1) {
            SetTransformBar();
        } else if (beAni) {
            UpdateFlare();
        } else if (Player::self) {
            Watch(*Player::self);
        }
    }

    void UpdateFlare() {
        aniTM += Tool::deltaTime;
        if (aniTM > kFlareSeconds) {
            transformAni->Hide();
            SetTransformBar();
        }
    }

    void Watch(const Player& tank) {
        if (tank.BeTransformRobotAni) {
            beAni = true;
            transformAni->Show();
        } else if (tank.MaxTransformCD > 0) {
            ShowCharge(
                std::min(static_cast<float>(tank.curTransformCD) / static_cast<float>(tank.MaxTransformCD), 1.0f));
        }
    }

    void ShowCharge(float share) {
        // The picture stops at 0.95 while the text reaches 100%. A charge of 3 out of 4 fills
        // 0.7125 and reads 75%.
        transformIMG->SetFillAmount(share * kFullFill);
        transformNun->SetText(fmt::format("{}%", ToInt(share * 100)));
    }

    bool beAni = false;
    float aniTM = 0;  // seconds of flaring
};

REGISTER(TransformBar, Component, FIELDS(transformIMG, transformNun, transformAni), CALLS(SetTransformBar));
