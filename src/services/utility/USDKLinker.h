#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Starts the utility library's copy of the SDK layer, when a scene places one.
class USDKLinker : public Component {
public:
    static constexpr const char* kPaymentObjectName = "JavaInterface";

    int appId = 0;
    bool isVxGame = false;  // then the copy makes no request of the publisher's Java SDK

    // The payment answers in the editor
    bool mIsCTCardPC = false;
    bool mIsCMUserPC = false;
    bool mIsCUCardPC = false;
    bool mIsSpecialUserPC = false;
    bool mNeedShowSmallGiftPushPC = false;
    bool useTestPayConfirmPC = false;
    bool mIsMonthlyStatusPC = false;

    std::string testParamKey;
    std::string testParamValue;
    bool testInternetPC = true;
    std::string chanelId;

    bool hasInited = false;

    /// The one stored, else the first in the scenes, whose layout is then built; empty without one.
    static Ref<USDKLinker> Instance();

private:
    friend Registration<USDKLinker>;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void CreateLayout();

    static inline Ref<USDKLinker> self;
};
