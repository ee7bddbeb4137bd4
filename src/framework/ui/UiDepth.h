#pragma once

#include "engine/scene/Component.h"

class Renderer;

/// Gives each panel that opens a pair of sorting orders above those of the open ones: the even one for its canvas, the
/// odd one for the models and particles in it.
class UiDepth : public Component {
public:
    static inline Ref<UiDepth> self;

    List<Ref<Object>> panelRTFs;         // permanent panels
    bool beChangeRaycastTarget = false;  // runs SetRaycastTarget at the start
    bool beDepthPanel = false;           // runs DepthPanel at the start
    int PanelDepthOrder = 0;             // rises and falls with the open panels

    void SetPanelDepthOrder(Object& panel);

    /// Frees the newest pair, whichever panel has it.
    void RemovePanelDepthOrder() { --PanelDepthOrder; }

    /// Lets pointers hit a panel, and gives `order` to its canvas and the next one to its renderers.
    static void SetOrder(Object& panel, int order);

    /// Puts the renderers of the permanent panels just above their canvases.
    void DepthPanel();

    /// The same for renderers that were made later.
    void SetChangeRendersDepth(const Object& panelRTF, const List<Ref<Renderer>>& renders) const;

    /// Lets pointers pass through the decorations of the permanent panels, or of those below one object.
    void SetRaycastTarget();
    static void ChangeRaycastTarget(const Object& root);

private:
    void OnCreate() override { self = this; }
    void Start() override;

    List<std::pair<Ref<Object>, int>> panelRenderOrderDic;
};
