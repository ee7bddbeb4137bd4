#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "framework/ui/OptionalPart.h"

/// Marks an entrance camera. While it is shown, it hides the scenery that only looks right from the game's camera.
class BossCamera : public Component {
    void OnEnable() override {
        normalQuad = World::FindAllWithTag("Sky");
        SetSkyShown(false);
    }

    void OnDisable() override { SetSkyShown(true); }

    void SetSkyShown(bool isShown) const { SetActiveIfAny(normalQuad, isShown); }

    List<Ref<Object>> normalQuad;
};

REGISTER(BossCamera, Component);
