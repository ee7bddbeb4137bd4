// Components that start one app store's SDK on their own, for a build that goes without LSDKManager.

#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "services/bridge/JavaClass.h"

/// Calls a store's `init` with the activity, and keeps its Java class.
class StoreStarter : public Component {
protected:
    template <class... Arguments>
    void StartStore(std::string_view logName, const std::string& className, const Arguments&... arguments) {
        if (Branch::IsDevice()) {
            Log::Info("{} Initialize", logName);
            store = JavaClass(className);
            store.Call("init", Java::Activity(), arguments...);
        }
    }

    JavaClass store;
};

/// Starts the 360 store's SDK.
class SanLiuLing : public StoreStarter {
public:
    void SetLandScape() { store.Call("isLandScapeLogin", true); }

private:
    void OnCreate() override { StartStore("360", JavaNames::kQihoo); }
};

/// Starts the AnZhi store's SDK.
class AnZhi : public StoreStarter {
public:
    void Login() { store.Call("login"); }

private:
    void OnCreate() override { StartStore("anzhi", JavaNames::kAnZhi); }
};

/// Starts the Baidu store's SDK.
class BaiduInit : public StoreStarter {
public:
    void Pause() { store.Call("gamePause"); }

private:
    void OnCreate() override { StartStore("Baiduint", JavaNames::kBaidu, true); }
};

REGISTER(SanLiuLing, Component, CALLS(SetLandScape));
REGISTER(AnZhi, Component, CALLS(Login));
REGISTER(BaiduInit, Component, CALLS(Pause));
