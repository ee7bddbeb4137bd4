#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/channels/LSDKInstance.h"
#include "services/channels/StoreSDKs.h"

/// A store's SDK as the utility library's SDK copy makes it: it reaches the copy's facade and payment wrapper.
class USDKInstance : public LSDKInstance {
public:
    void Init() override;
    void ExitGame() override;

protected:
    void Debug(const std::string& line) const override;
    void OpenRolePage() const override;
};

// The stores' SDKs as the copy makes them.
using UAnZhiSDKInstance = AnZhiSDK<USDKInstance>;
using UBaiduSDKInstance = BaiduSDK<USDKInstance>;
using ULeTVSdkInstance = LeTVSDK<USDKInstance>;
using UMomoSDKInstance = MomoSDK<USDKInstance>;
using UPPSSDKInstance = PPSSDK<USDKInstance>;
using UQihooSDKInstance = QihooSDK<USDKInstance>;

/// Makes a store's SDK for the copy.
class USDKFactory {
public:
    static std::unique_ptr<USDKInstance> CreateSDKInstance(LSDKType type);
};

/// The copy's choice of the app store's SDK, by the build symbol. It knows fewer stores than the SDK layer.
class USDKManager : public Component {
public:
    std::string scriptDefineSymbol;
    std::unique_ptr<USDKInstance> sdkInstance;  // from start-up on

    /// The first in the scenes, else one on a new object "SDKManager".
    static Ref<USDKManager> Instance();

    void Initialize();

private:
    void OnCreate() override;
};
