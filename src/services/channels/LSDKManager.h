#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/channels/LSDKInstance.h"
#include "services/sdk/LGameChannel.h"

/// Chooses the app store's SDK by the build symbol. It sits on the object "SDKManager".
class LSDKManager : public Component {
public:
    std::string scriptDefineSymbol;
    std::unique_ptr<LSDKInstance> sdkInstance;  // from start-up on

    static Ref<LSDKManager> Instance();
    static std::string GetChannelSymbol(LGameChannel type);

    void Initialize();

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;

    static inline Ref<LSDKManager> self;
};
