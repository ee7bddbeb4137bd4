#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

/// Keeps its object across scene loads.
class DontDestroyObj : public Component {
    void OnCreate() override { Owner().KeepAcrossScenes(); }
};

REGISTER(DontDestroyObj, Component);
