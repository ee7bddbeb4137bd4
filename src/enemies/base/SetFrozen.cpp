/*
 * Switches the ice object and the body's tint together, writing one colour to the overlay of each
 * listed part.
 */
#include "enemies/base/SetFrozen.h"

#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"

REGISTER(SetFrozen, Component, FIELDS(materialObj));

namespace {

constexpr std::string_view kTint = "_TintColor";
const Color kFrost{0.5f, 0.5f, 0.5f, 0.5f};

// The overlay is the second material, so each listed renderer needs at least two.
Material OverlayOf(const Object& part) {
    return part.Get<Renderer>()->OwnMaterials()[1];
}

}  // namespace

void SetFrozen::OnCreate() {
    if (!materialObj.empty()) {
        // The first part's tint is later restored to all of them.
        initColor = OverlayOf(*materialObj[0]).GetColor(kTint);
    }
}

void SetFrozen::SetTurnFrozen() {
    Owner().Show();
    Tint(kFrost);
}

void SetFrozen::SetTurnInit() {
    Tint(initColor);
    Owner().Hide();
}

void SetFrozen::Tint(Color color) {
    for (const Ref<Object>& part : materialObj) {
        OverlayOf(*part).SetColor(kTint, color);
    }
}
