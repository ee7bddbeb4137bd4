#pragma once

#include <memory>
#include <string>

#include "services/bridge/JavaClass.h"

enum class LSDKType { None, Qihoo, Baidu, QQ, PPS, AnZhi, Momo, LeTV };

/// An app store's own SDK. This base serves the builds that have none.
class LSDKInstance {
public:
    JavaClass mJavaClass;

    virtual ~LSDKInstance() = default;

    virtual void Init();
    virtual void Login() {}
    virtual void SwitchAccount() {}
    virtual void ExitGame();
    virtual void OnGamePause() {}

    static bool IsLandscape();

protected:
    virtual void Debug(const std::string& line) const;
    virtual void OpenRolePage() const;
};

/// The one store SDK that no build symbol selects.
class LMISDKInstance : public LSDKInstance {
public:
    void Init() override;
};

/// Makes a store's SDK.
class LSDKFactory {
public:
    static std::unique_ptr<LSDKInstance> CreateSDKInstance(LSDKType type);
};
