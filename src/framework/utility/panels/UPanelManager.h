#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/base/Singletons.h"

class Canvas;
class Renderer;

enum class UPanelType { 普通界面, 弹窗界面 };  // normal, popup

/// What the manager knows of a panel's template.
struct UPanelInfo {
    Ref<Object> trans;
    UPanelType type = UPanelType::普通界面;
    bool canReturn = true;
    bool destoryOnLoad = false;
    std::function<void()> retFunc;  // the panel's own back step
};

/// The top sorting order used so far under one of the two roots.
class URootsLayer : public Component {
public:
    int rootsLayer = 0;
};

/// Inside a panel template: gives its object this order, when the panel is first shown.
class UResetPanelChilrenLayer : public Component {
public:
    int thisLayer = 0;
};

/// Marks a template as a panel of the utility library's manager.
class UVisualPanel : public Component {
public:
    std::string panelName;
    UPanelType panelType = UPanelType::普通界面;
    bool canReturn = true;
    bool needPraticleIgnoreTimeScale = false;
    bool destoryOnLoad = false;

    void SetSpecialBackFunction(std::function<void()> specialBackFunction);
    /// How the panel closes itself when the manager asks it to: by default it is hidden.
    virtual void OnClose();
};

/// A panel of the utility library: it lifts itself above what is open under its root, and refreshes its texts when
/// the language has changed since it was last shown.
class UPanelBase : public UVisualPanel {
public:
    std::string curLanguageCode;
    Ref<Canvas> panelCanvas;
    List<Ref<Canvas>> canvases;
    List<Ref<Renderer>> rendereres;
    int maxLayer = 0;
    int deltaLayer = 0;
    int lastPanelLayer = 0;

    /// Opens another panel, after hiding or destroying this one if asked.
    void ShowPanel(const std::string& name, bool hideSelf = false, bool destroySelf = false);
    void HidePanelSelf(bool destroy = false);

protected:
    virtual void _Awake() {}
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckLanguage();
    void RaiseLayers();
    void LowerLayers();
    Ref<URootsLayer> RootLayer() const;
};

/// The utility library's panel manager: panels by name from "UIPrefabs/", under a normal and a popup root, with a
/// stack of names for the back key.
class UPanelManager : public Singleton<UPanelManager> {
public:
    static constexpr std::string_view PREFAB_PATH = "UIPrefabs/";
    static constexpr std::string_view UPANEL_BASE = "UPanelBase";
    static constexpr int kPopupBaseLayer = 10000;

    bool UseDefaultBackKey = true;
    bool useOnCloseEvent = false;
    std::map<std::string, UPanelInfo, std::less<>> panelInfoMap;
    std::map<std::string, Ref<Object>, std::less<>> panelTransformMap;  // shown
    Ref<Object> normalParent;
    Ref<Object> popupParent;
    Ref<Object> TipRoot;
    bool AutoCanvasOrder = true;
    bool isAlreadyInit = false;
    List<std::string> mShownPanelStack;  // newest last
    static inline List<std::pair<std::string, std::function<void()>>> returnAction;
    Ref<URootsLayer> normalLayer;
    Ref<URootsLayer> popupLayer;
    std::function<void(const std::string&)> ShowTipEvent;
    Ref<Object> tipsPrefab;
    Vec3 tipsStartPos{0};

    void OpenPanel(const std::string& toPanelName, const std::string& fromPanelName = "", bool open = true);
    void HidePanel(const std::string& panelName, bool isDestoryOnHide = false);
    void PanelReturn();
    int GetPanelRootsLayer(UPanelType type) const;
    void SetPanelRootsLayer(UPanelType type, int layer);
    void ShowTips(const std::string& text);
    void DestroyAllPanel();

    UPanelInfo* FindInfo(std::string_view name);
    Ref<Object> RootOf(UPanelType type) const;

private:
    void OnCreate() override { Init(); }
    void Update() override;

    void Init();
    UPanelInfo* LoadPanelInfo(const std::string& name);
    static UPanelInfo InfoOf(Object& panel, const UVisualPanel& visual);
    void RegisterShown(Object& root);
    void ForgetPanel(const std::string& name);
    void DefaultShowTip(const std::string& text);
};

void ReportMissing(const std::string& className);

/// A panel class with one instance, found in the scene on first use.
template <class T>
class UPanel : public UPanelBase {
public:
    static Ref<T> Instance() {
        if (!instance) {
            instance = World::First<T>();
            if (!instance) {
                ReportMissing(TypeName(typeid(T)));
            }
        }
        return instance;
    }

private:
    static inline Ref<T> instance;
};
