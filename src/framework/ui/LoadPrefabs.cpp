#include "engine/reflect/Register.h"
#include "framework/ui/UiDepth.h"
#include "framework/ui/UiMgr.h"

/// Hands a scene's own panels to the UI canvas.
class LoadPrefabs : public Component {
public:
    List<Ref<Object>> panelPrefabs;  // moved under the canvas, and hidden
    List<Ref<Object>> panelRTFs;     // given the lowest orders, in turn

private:
    void OnCreate() override {
        for (int i = 0; i < panelRTFs.Count(); ++i) {
            UiDepth::SetOrder(*panelRTFs[i], 2 * i);
        }
        for (const Ref<Object>& panel : panelPrefabs) {
            panel->SetParent(UiMgr::self->uiCanvas, Keep::Local);
            panel->Hide();
        }
    }
};

REGISTER(LoadPrefabs, Component, FIELDS(panelPrefabs, panelRTFs));
