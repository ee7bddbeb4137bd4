/*
 * Opens, hides and stacks named UI panels, and gives them sorting orders above the panels raised
 * before them. The manager files a panel under one name in three places: the info to copy from,
 * the live object, and the stack of opened names with the top at the back. OpenPanel fills all
 * three. A panel's OnEnable raises its canvases and renderers above the layer of its root, and
 * OnDisable lowers them again. That layer sits on the root object, so panels under one root share
 * it.
 */
#include "framework/utility/panels/UPanelManager.h"

#include <algorithm>

#include "engine/animation/TweenAnimation.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utility/VeskoLog.h"
#include "framework/utility/panels/ULanguage.h"

ENUM(UPanelType, 普通界面, 弹窗界面);
REGISTER(URootsLayer, Component, FIELDS(rootsLayer));
REGISTER(UResetPanelChilrenLayer, Component, FIELDS(thisLayer));
REGISTER(UVisualPanel, Component, FIELDS(panelName, panelType, canReturn, needPraticleIgnoreTimeScale, destoryOnLoad));
REGISTER(UPanelBase, UVisualPanel, STATE(curLanguageCode, maxLayer, deltaLayer, lastPanelLayer));
REGISTER(UPanelManager, Component,
         FIELDS(UseDefaultBackKey, useOnCloseEvent, AutoCanvasOrder, tipsPrefab, tipsStartPos),
         CALLS(OpenPanel, HidePanel, PanelReturn, ShowTips, DestroyAllPanel));

void ReportMissing(const std::string& className) {
    VeskoLog::Error("缺少实例" + className);
}

// The function takes the place of the default close in PanelReturn, so it must hide the panel
// itself if that is wanted. It is dropped silently if the manager has no info under panelName, and
// is not used while useOnCloseEvent is on.
void UVisualPanel::SetSpecialBackFunction(std::function<void()> specialBackFunction) {
    if (UPanelInfo* info = UPanelManager::Instance()->FindInfo(panelName)) {
        info->retFunc = std::move(specialBackFunction);
    }
}

void UVisualPanel::OnClose() {
    UPanelManager::Instance()->HidePanel(panelName);
}

// The manager.

void UPanelManager::Init() {
    if (isAlreadyInit) {
        return;
    }
    if (!ShowTipEvent) {
        ShowTipEvent = [this](const std::string& text) { DefaultShowTip(text); };
    }
    normalParent = World::Find("_NormalRoot");
    popupParent = World::Find("_PopupRoot");
    // A manager made before its scene looks again at the first open.
    isAlreadyInit = normalParent || popupParent;
    if (!isAlreadyInit) {
        return;
    }
    const auto layerOf = [](const Ref<Object>& root, int start) -> Ref<URootsLayer> {
        if (!root) {
            return nullptr;
        }
        if (const Ref<URootsLayer> layer = root->Get<URootsLayer>()) {
            return layer;
        }
        const Ref<URootsLayer> layer = root->Add<URootsLayer>();
        layer->rootsLayer = start;
        return layer;
    };
    normalLayer = layerOf(normalParent, 0);
    popupLayer = layerOf(popupParent, kPopupBaseLayer);
    for (const Ref<Object>& root : {normalParent, popupParent}) {
        if (root) {
            RegisterShown(*root);
        }
    }
}

// Children already in the scene count as known panels under their object names; one that is turned
// off gets no place on the stack.
void UPanelManager::RegisterShown(Object& root) {
    for (const Ref<Object>& child : root.Children()) {
        const Ref<UVisualPanel> visual = child->Get<UVisualPanel>();
        if (!visual) {
            continue;
        }
        panelInfoMap.emplace(child->Name(), InfoOf(*child, *visual));
        panelTransformMap[child->Name()] = child;
        if (child->IsActive()) {
            mShownPanelStack.Add(child->Name());
        }
    }
}

UPanelInfo UPanelManager::InfoOf(Object& panel, const UVisualPanel& visual) {
    return {&panel, visual.panelType, visual.canReturn, visual.destoryOnLoad, nullptr};
}

UPanelInfo* UPanelManager::FindInfo(std::string_view name) {
    const auto found = panelInfoMap.find(name);
    return found == panelInfoMap.end() ? nullptr : &found->second;
}

// Only a successful lookup is remembered, so a name without a prefab or panel component is
// searched for and logged at each attempt.
UPanelInfo* UPanelManager::LoadPanelInfo(const std::string& name) {
    if (UPanelInfo* known = FindInfo(name)) {
        return known;
    }
    const Ref<Object> prefab = Templates::Find(std::string(PREFAB_PATH) + name);
    if (!prefab) {
        VeskoLog::Error("找不到预制体UIPrefabs/" + name + ",请检查路径或名称");
        return nullptr;
    }
    prefab->SetActive(false);
    const Ref<UVisualPanel> visual = prefab->Get<UVisualPanel>();
    if (!visual) {
        VeskoLog::Error(name + "上没有面板脚本！");
        return nullptr;
    }
    return &panelInfoMap.emplace(name, InfoOf(*prefab, *visual)).first->second;
}

Ref<Object> UPanelManager::RootOf(UPanelType type) const {
    return type == UPanelType::弹窗界面 ? popupParent : normalParent;
}

void UPanelManager::OpenPanel(const std::string& toPanelName, const std::string& /*fromPanelName*/, bool open) {
    Init();
    const UPanelInfo* info = LoadPanelInfo(toPanelName);
    if (!info) {
        return;
    }
    // An entry may hold an empty reference, so presence in the map is not enough: a new copy is
    // made then as well.
    Ref<Object> panel = panelTransformMap.contains(toPanelName) ? panelTransformMap[toPanelName] : nullptr;
    if (!panel) {
        panel = info->trans->Copy(RootOf(info->type));
        panel->SetName(toPanelName);
        panel->SetLocalPosition(Vec3(0));
        panel->SetLocalScale(Vec3(1));
        if (const Ref<RectTransform> rect = panel->Get<RectTransform>()) {
            rect->SetAnchor({Vec2(0), Vec2(1)});
            rect->SetSize(Vec2(0));
        }
        panelTransformMap[toPanelName] = panel;
    }
    // With open false the panel is only made ready and gets no place on the stack.
    if (!open) {
        return;
    }
    // Removing the name first moves a reopened panel to the top without a second entry: A, B, then
    // A again gives B, A.
    std::erase(mShownPanelStack, toPanelName);
    mShownPanelStack.Add(toPanelName);
    panel->SetActive(true);
}

void UPanelManager::HidePanel(const std::string& panelName, bool isDestoryOnHide) {
    const auto shown = panelTransformMap.find(panelName);
    if (shown == panelTransformMap.end() || !shown->second) {
        return;
    }
    shown->second->SetActive(false);
    if (isDestoryOnHide) {
        shown->second->Destroy();
        ForgetPanel(panelName);
    }
}

// The info stays, but its back function goes, as it was set for the panel being removed.
void UPanelManager::ForgetPanel(const std::string& name) {
    panelTransformMap.erase(name);
    std::erase(mShownPanelStack, name);
    if (UPanelInfo* info = FindInfo(name)) {
        info->retFunc = nullptr;
    }
}

void UPanelManager::Update() {
    if (UseDefaultBackKey && Input::KeyPressed(Key::Escape)) {
        PanelReturn();
    }
}

void UPanelManager::PanelReturn() {
    if (mShownPanelStack.empty()) {
        return;
    }
    // A copy, since the erase below would leave a reference dangling; the name below is copied
    // too, as OpenPanel erases and adds it again.
    const std::string top = mShownPanelStack.back();
    if (useOnCloseEvent) {
        if (const Ref<Object> panel = panelTransformMap[top]; panel && panel->Has<UVisualPanel>()) {
            panel->Get<UVisualPanel>()->OnClose();
        }
        return;
    }
    if (const UPanelInfo* info = FindInfo(top); info && info->retFunc) {
        info->retFunc();
        return;
    }
    HidePanel(top);
    // HidePanel takes the name off the stack only when it destroys the panel.
    std::erase(mShownPanelStack, top);
    if (mShownPanelStack.empty()) {
        return;
    }
    const std::string below = mShownPanelStack.back();
    // A normal panel below is opened again, which turns it on if it was hidden; a popup below is
    // left as it is.
    if (const UPanelInfo* info = FindInfo(below); info && info->type == UPanelType::普通界面) {
        OpenPanel(below);
    }
}

int UPanelManager::GetPanelRootsLayer(UPanelType type) const {
    const Ref<URootsLayer> layer = type == UPanelType::弹窗界面 ? popupLayer : normalLayer;
    return layer ? layer->rootsLayer : 0;
}

void UPanelManager::SetPanelRootsLayer(UPanelType type, int layer) {
    if (const Ref<URootsLayer> root = type == UPanelType::弹窗界面 ? popupLayer : normalLayer) {
        root->rootsLayer = layer;
    }
}

void UPanelManager::ShowTips(const std::string& text) {
    Init();
    if (ShowTipEvent) {
        ShowTipEvent(text);
    }
}

void UPanelManager::DefaultShowTip(const std::string& text) {
    if (!tipsPrefab || !TipRoot) {
        return;
    }
    const Ref<Object> tip = tipsPrefab->Copy(TipRoot);
    tip->SetLocalPosition(tipsStartPos);
    tip->SetLocalScale(Vec3(1));
    tip->Show();
    if (const Ref<Text> words = tip->GetInChildren<Text>()) {
        words->SetText(text);
    }
    const List<Ref<TweenAnimation>> tweens = tip->GetAllInChildren<TweenAnimation>();
    if (tweens.empty()) {
        VeskoLog::Error("提示预制体上没有动画");
        return;
    }
    // The tip goes when its last animation ends. The count is full before the first Play, so one
    // that ends at once cannot bring it to zero early; three tweens count 3, 2, 1, 0.
    auto remaining = std::make_shared<int>(static_cast<int>(tweens.size()));
    for (const Ref<TweenAnimation>& tween : tweens) {
        tween->Play().OnComplete([tip, remaining] {
            if (--*remaining == 0 && tip) {
                tip->Destroy();
            }
        });
    }
}

// Destroys only the panels marked destoryOnLoad and hides the others. It walks a copy because
// HidePanel erases map entries when it destroys.
void UPanelManager::DestroyAllPanel() {
    const auto shown = panelTransformMap;
    for (const auto& [name, panel] : shown) {
        const UPanelInfo* info = FindInfo(name);
        HidePanel(name, info && info->destoryOnLoad);
    }
}

// The panels.

void UPanelBase::OnCreate() {
    // Must equal the name the manager files the panel under, as hiding and the back function look
    // it up by panelName.
    panelName = Owner().Name();
    if (needPraticleIgnoreTimeScale) {
        for (const Ref<ParticleSystem>& particles : Owner().GetAllInChildren<ParticleSystem>(Hidden::Include)) {
            particles->realTime = true;
        }
    }
    _Awake();
}

// _OnEnable runs first, so that items and canvases it adds still get their text and order from the
// steps after it.
void UPanelBase::OnEnable() {
    _OnEnable();
    CheckLanguage();
    RaiseLayers();
}

void UPanelBase::OnDisable() {
    _OnDisable();
    LowerLayers();
}

void UPanelBase::CheckLanguage() {
    const std::string code = ULanguageManager::GetLang();
    if (code == curLanguageCode) {
        return;
    }
    curLanguageCode = code;
    for (const Ref<ULanguageItem>& item : Owner().GetAllInChildren<ULanguageItem>(Hidden::Include)) {
        item->UpdateText();
    }
}

Ref<URootsLayer> UPanelBase::RootLayer() const {
    return Owner().Parent() ? Owner().Parent()->Get<URootsLayer>() : nullptr;
}

// Shifts the whole panel by one amount, which keeps the order within it. With the root at 0 and
// orders 0, 2 and 5, lastPanelLayer is 1, the lowest 0 and deltaLayer 1: the orders become 1, 3
// and 6, and the root moves to 6, so the next panel starts at 7.
void UPanelBase::RaiseLayers() {
    const Ref<URootsLayer> root = RootLayer();
    if (!UPanelManager::Instance()->AutoCanvasOrder || !root) {
        return;
    }
    lastPanelLayer = root->rootsLayer + 1;
    // Markers come first because they may add a Canvas that the search below must find. Each is
    // used once and removed; its value lives on in the canvas or renderer.
    for (const Ref<UResetPanelChilrenLayer>& marker :
         Owner().GetAllInChildren<UResetPanelChilrenLayer>(Hidden::Include)) {
        Object& marked = marker->Owner();
        if (const Ref<Renderer> renderer = marked.Get<Renderer>(); renderer && !marked.Has<Canvas>()) {
            renderer->sortingOrder = marker->thisLayer;
        } else {
            marked.GetOrAdd<Canvas>()->sortingOrder = marker->thisLayer;
        }
        marker->DestroyComponent();
    }
    panelCanvas = Owner().GetOrAdd<Canvas>();
    canvases = Owner().GetAllInChildren<Canvas>(Hidden::Include);
    // panelCanvas is shifted on its own, so it must not stay in the list or it would move twice.
    std::erase(canvases, panelCanvas);
    rendereres = Owner().GetAllInChildren<Renderer>(Hidden::Include);
    int lowest = panelCanvas->sortingOrder;
    for (const Ref<Canvas>& canvas : canvases) {
        lowest = std::min(lowest, canvas->sortingOrder);
    }
    for (const Ref<Renderer>& renderer : rendereres) {
        lowest = std::min(lowest, renderer->sortingOrder);
    }
    deltaLayer = std::max(0, lastPanelLayer - lowest);
    panelCanvas->sortingOrder += deltaLayer;
    maxLayer = panelCanvas->sortingOrder;
    for (const Ref<Canvas>& canvas : canvases) {
        canvas->sortingOrder += deltaLayer;
        maxLayer = std::max(maxLayer, canvas->sortingOrder);
    }
    for (const Ref<Renderer>& renderer : rendereres) {
        renderer->sortingOrder += deltaLayer;
        maxLayer = std::max(maxLayer, renderer->sortingOrder);
    }
    root->rootsLayer = maxLayer;
}

// Undoes RaiseLayers with the same deltaLayer on the same lists; empty references among them are
// skipped.
void UPanelBase::LowerLayers() {
    const Ref<URootsLayer> root = RootLayer();
    if (!panelCanvas || !root) {
        return;
    }
    panelCanvas->sortingOrder -= deltaLayer;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas) {
            canvas->sortingOrder -= deltaLayer;
        }
    }
    for (const Ref<Renderer>& renderer : rendereres) {
        if (renderer) {
            renderer->sortingOrder -= deltaLayer;
        }
    }
    // The layer is given back only if no panel was raised higher since: orders that took the root
    // from 0 to 6 return it to 0. Otherwise it stays, or the next panel would land among the
    // orders of one still open.
    if (root->rootsLayer == maxLayer) {
        root->rootsLayer = lastPanelLayer - 1;
    }
}

void UPanelBase::ShowPanel(const std::string& name, bool hideSelf, bool destroySelf) {
    if (hideSelf || destroySelf) {
        HidePanelSelf(destroySelf);
    }
    UPanelManager::Instance()->OpenPanel(name, panelName);
}

void UPanelBase::HidePanelSelf(bool destroy) {
    UPanelManager::Instance()->HidePanel(panelName, destroy);
}
