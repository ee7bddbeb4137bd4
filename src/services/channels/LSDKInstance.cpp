#include "services/channels/LSDKInstance.h"

#include "framework/base/WDebug.h"
#include "services/log/LLog.h"
#include "services/pay/LPayment.h"
#include "services/pay/LPaymentSDK.h"
#include "services/sdk/LTarvel.h"

namespace {

class LQihooSDKInstance : public LSDKInstance {
    void Init() override {
        LLog::d("Init QihooSDK");
        mJavaClass = JavaClass(JavaNames::kQihoo);
        LLog::d("mJavaClass:" + mJavaClass.Name());
        LLog::d("Init QihooSDK Start");
        mJavaClass.Call("init", Java::Activity());
        LLog::d("Init QihooSDK End");
    }

    void Login() override { mJavaClass.Call("isLandScapeLogin", LTarvel::isLandscape()); }
};

class LBaiduSDKInstance : public LSDKInstance {
    void Init() override {
        Log::Info("BaiduSDKInstance:{}", TextOf(LTarvel::isLandscape()));
        mJavaClass = JavaClass(JavaNames::kBaidu);
        mJavaClass.Call("init", Java::Activity(), LTarvel::isLandscape());
    }

    void OnGamePause() override { mJavaClass.Call("gamePause"); }
};

class LQQSDKInstance : public LSDKInstance {
    void Init() override {}
};

class LPPSSDKInstance : public LSDKInstance {
    void Login() override {
        if (mJavaClass) {
            LLog::d("statisticalStr: ");
            LTarvel::Instance()->OpenWebPage("", "role");
        }
    }
};

class LAnZhiSDKInstance : public LSDKInstance {
    void Init() override {
        mJavaClass = JavaClass(JavaNames::kAnZhi);
        mJavaClass.Call("init", Java::Activity());
    }

    void Login() override { mJavaClass.Call("login"); }
};

class LMomoSDKInstance : public LSDKInstance {
    void Init() override { mJavaClass = JavaClass(JavaNames::kMomo); }
    void Login() override { mJavaClass.Call("momoLogin"); }
};

class LLeTVSDKInstance : public LSDKInstance {
    void Init() override {
        mJavaClass = JavaClass(JavaNames::kLeTv);
        Log::Info("LLeTVSDKInstance Init mJavaClass {}", mJavaClass.Name());
    }

    void Login() override {
        Log::Info("LLeTVSDKInstance Init Login ");
        mJavaClass.Call("leShiLogin");
    }

    void SwitchAccount() override {
        Log::Info("LLeTVSDKInstance Init SwitchAccount ");
        mJavaClass.Call("leShiSwitchUser");
    }
};

}  // namespace

void LSDKInstance::Init() {
    mJavaClass = LTarvel::Instance()->GetSDKJavaClass();
}

void LSDKInstance::ExitGame() {
    LPayment::Instance()->paySDK->exitGame();
}

void LMISDKInstance::Init() {
    mJavaClass = JavaClass(JavaNames::kMi);
    LLog::d("Init MI SDK call method Start");
    mJavaClass.Call("initMiSDK", Java::Activity());
    LLog::d("Init MI SDK call method End");
}

std::unique_ptr<LSDKInstance> LSDKFactory::CreateSDKInstance(LSDKType type) {
    switch (type) {
        case LSDKType::Qihoo:
            return std::make_unique<LQihooSDKInstance>();
        case LSDKType::Baidu:
            return std::make_unique<LBaiduSDKInstance>();
        case LSDKType::QQ:
            return std::make_unique<LQQSDKInstance>();
        case LSDKType::PPS:
            return std::make_unique<LPPSSDKInstance>();
        case LSDKType::AnZhi:
            return std::make_unique<LAnZhiSDKInstance>();
        case LSDKType::Momo:
            return std::make_unique<LMomoSDKInstance>();
        case LSDKType::LeTV:
            return std::make_unique<LLeTVSDKInstance>();
        default:
            return std::make_unique<LSDKInstance>();
    }
}
