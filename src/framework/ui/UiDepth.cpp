/*
 * Layers panels by sorting order, with two numbers for each: the canvas gets one and the renderers
 * inside it the next. Opening panels take their pair from a shared counter. Permanent panels keep
 * the order that their canvas already has, and DepthPanel records it for renderers that are made
 * later.
 */
#include "framework/ui/UiDepth.h"

#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

REGISTER(UiDepth, Component, FIELDS(panelRTFs, beChangeRaycastTarget, beDepthPanel, PanelDepthOrder), STATE(self));

namespace {

bool IsCompoundControl(const Object& object) {
    return object.Has<Toggle>() || object.Has<Slider>() || object.Has<Scrollbar>() || object.Has<InputField>() ||
           object.Has<ScrollView>();
}

}  // namespace

void UiDepth::Start() {
    if (beChangeRaycastTarget) {
        SetRaycastTarget();
    }
    if (beDepthPanel) {
        DepthPanel();
    }
}

void UiDepth::SetPanelDepthOrder(Object& panel) {
    ++PanelDepthOrder;
    // When the counter rises from 2 to 3, the canvas gets 6 and its renderers 7; the next panel
    // starts at 8.
    SetOrder(panel, 2 * PanelDepthOrder);
}

void UiDepth::SetOrder(Object& panel, int order) {
    panel.GetOrAdd<HitTester>();
    panel.Get<Canvas>()->sortingOrder = order;
    for (const Ref<Renderer>& renderer : panel.GetAllInChildren<Renderer>(Hidden::Include)) {
        renderer->sortingOrder = order + 1;
    }
}

void UiDepth::DepthPanel() {
    panelRenderOrderDic.clear();
    for (const Ref<Object>& panel : panelRTFs) {
        const int order = panel->Get<Canvas>()->sortingOrder;
        SetOrder(*panel, order);
        panelRenderOrderDic.Add({panel, order + 1});
    }
}

void UiDepth::SetChangeRendersDepth(const Object& panelRTF, const List<Ref<Renderer>>& renders) const {
    const auto recorded = std::ranges::find_if(panelRenderOrderDic,
                                               [&](const auto& entry) { return entry.first.Pointer() == &panelRTF; });
    // Only panels that DepthPanel has recorded are known. For another one the renderers keep the
    // order they have.
    if (recorded == panelRenderOrderDic.end()) {
        return;
    }
    for (const Ref<Renderer>& renderer : renders) {
        renderer->sortingOrder = recorded->second;
    }
}

void UiDepth::SetRaycastTarget() {
    for (const Ref<Object>& panel : panelRTFs) {
        ChangeRaycastTarget(*panel);
    }
}

void UiDepth::ChangeRaycastTarget(const Object& root) {
    for (const Object* child : root.ChildPointers()) {
        // The whole subtree of such a control is skipped, because its inner graphics, such as a
        // slider's handle, must still take the pointer.
        if (IsCompoundControl(*child)) {
            continue;
        }
        const Ref<Graphic> graphic = child->Get<Graphic>();
        // A button's own graphic keeps its hits, since it is what the pointer strikes. The search
        // still goes on below the button, so its label lets the pointer through.
        if (graphic && (child->Has<Text>() || !child->Has<Button>())) {
            graphic->raycastTarget = false;
        }
        ChangeRaycastTarget(*child);
    }
}
