/*
 * Each template derives from the Base it is given and overrides the steps that its store handles
 * itself; the rest falls through to Base. Init has to come first: where a store has its own Java
 * class, Init puts it into mJavaClass, on which the later calls are made. CreateStoreSDK picks the
 * template by type. A Base has to offer mJavaClass, Debug, OpenRolePage and the virtual methods
 * overridden here, and a virtual destructor too, since the result is owned through a pointer to
 * Base.
 */
#pragma once

// The app stores' SDKs, each written once over the base of the SDK layer that makes it.

#include <memory>

#include "framework/base/WDebug.h"
#include "services/channels/LSDKInstance.h"

// Base depends on the template parameter, so its members are reached through this->; a bare
// mJavaClass would not be looked up there.
template <class Base>
class QihooSDK : public Base {
    void Init() override {
        this->Debug("Init QihooSDK");
        this->mJavaClass = JavaClass(JavaNames::kQihoo);
        this->Debug("mJavaClass:" + this->mJavaClass.Name());
        this->Debug("Init QihooSDK Start");
        // The class is stored before this call, so a JavaError from init leaves it set, and a
        // later Login still reaches Java.
        this->mJavaClass.Call("init", Java::Activity());
        this->Debug("Init QihooSDK End");
    }

    void Login() override { this->mJavaClass.Call("isLandScapeLogin", LSDKInstance::IsLandscape()); }
};

template <class Base>
class BaiduSDK : public Base {
    void Init() override {
        const bool landscape = LSDKInstance::IsLandscape();
        Log::Info("BaiduSDKInstance:{}", TextOf(landscape));
        this->mJavaClass = JavaClass(JavaNames::kBaidu);
        this->mJavaClass.Call("init", Java::Activity(), landscape);
    }

    void OnGamePause() override { this->mJavaClass.Call("gamePause"); }
};

template <class Base>
class QQSDK : public Base {
    // Keeps Base::Init from running, so mJavaClass stays a missing class and calls on it are
    // skipped.
    void Init() override {}
};

template <class Base>
class PPSSDK : public Base {
    void Login() override {
        // PPS has no Init of its own, so this is the class that Base::Init stored. While it is
        // missing, the page is not opened.
        if (this->mJavaClass) {
            this->Debug("statisticalStr: ");
            this->OpenRolePage();
        }
    }
};

template <class Base>
class AnZhiSDK : public Base {
    void Init() override {
        this->mJavaClass = JavaClass(JavaNames::kAnZhi);
        this->mJavaClass.Call("init", Java::Activity());
    }

    void Login() override { this->mJavaClass.Call("login"); }
};

template <class Base>
class MomoSDK : public Base {
    // Just finds the class; no init call goes to Java, so momoLogin is the first one.
    void Init() override { this->mJavaClass = JavaClass(JavaNames::kMomo); }
    void Login() override { this->mJavaClass.Call("momoLogin"); }
};

template <class Base>
class LeTVSDK : public Base {
    void Init() override {
        this->mJavaClass = JavaClass(JavaNames::kLeTv);
        Log::Info("LLeTVSDKInstance Init mJavaClass {}", this->mJavaClass.Name());
    }

    void Login() override {
        Log::Info("LLeTVSDKInstance Init Login ");
        this->mJavaClass.Call("leShiLogin");
    }

    void SwitchAccount() override {
        Log::Info("LLeTVSDKInstance Init SwitchAccount ");
        this->mJavaClass.Call("leShiSwitchUser");
    }
};

/// The store's SDK, or the plain base for a build without one.
template <class Base>
std::unique_ptr<Base> CreateStoreSDK(LSDKType type) {
    // None has no case and takes the default, as would a new type without a case, so the result is
    // never null.
    switch (type) {
        case LSDKType::Qihoo:
            return std::make_unique<QihooSDK<Base>>();
        case LSDKType::Baidu:
            return std::make_unique<BaiduSDK<Base>>();
        case LSDKType::QQ:
            return std::make_unique<QQSDK<Base>>();
        case LSDKType::PPS:
            return std::make_unique<PPSSDK<Base>>();
        case LSDKType::AnZhi:
            return std::make_unique<AnZhiSDK<Base>>();
        case LSDKType::Momo:
            return std::make_unique<MomoSDK<Base>>();
        case LSDKType::LeTV:
            return std::make_unique<LeTVSDK<Base>>();
        default:
            return std::make_unique<Base>();
    }
}
