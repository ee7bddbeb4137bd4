#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/channels/LSDKInstance.h"
#include "services/sdk/LGameChannel.h"

/// What a build symbol makes.
struct LStoreBuild {
    std::string_view symbol;
    LSDKType sdk;
    LGameChannel channel;
    std::string_view channelSymbol;
};

/// Chooses the app store's SDK by the build symbol. It sits on the object "SDKManager".
class LSDKManager : public Component {
public:
    std::string scriptDefineSymbol;
    std::unique_ptr<LSDKInstance> sdkInstance;  // from start-up on

    static Ref<LSDKManager> Instance();
    static std::string GetChannelSymbol(LGameChannel type);

    /// By the symbol in lower case; a plain build for one that is not known.
    static const LStoreBuild& FindStoreBuild(std::string_view symbol);

    void Initialize();

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;

    static inline Ref<LSDKManager> self;
};
