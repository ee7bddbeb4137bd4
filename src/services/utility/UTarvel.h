#pragma once

#include <memory>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "services/bridge/JavaClass.h"
#include "services/bridge/Listeners.h"

class LLogSender;

/// The utility library's copy of the SDK facade. A USDKLinker makes it; its settings are the linker's.
class UTarvel : public Component {
public:
    static constexpr const char* kObjectName = "SDKLinkUI";

    std::shared_ptr<LLogSender> logSender;  // from start-up on
    DateTime startTime;

    static inline bool isAlreadyInited = false;
    static inline Listeners<> OnInit;
    static inline Listeners<> OnGotPackageListData;
    static inline Listeners<const std::string&> OnGotServerRewardData;
    static inline Listeners<bool> OnChannelLoginListener;

    /// The one made by the linker, else the first in the scenes; empty while no linker is placed.
    static Ref<UTarvel> Instance();
    static void SetInstance(Ref<UTarvel> tarvel) { self = tarvel; }

    /// Empty while the copy has not started, and in a build without the publisher's classes.
    static JavaClass GetSDKJavaClass();
    static void recordErrorLog(const std::string& msg);
    static bool IsTestChannel();

    /// Whether the linker marks the build as one without the publisher's Java classes.
    static bool IsVxGame();

    std::string getChannelID();
    void initSDK();
    void getPackageListData();

private:
    friend Registration<UTarvel>;

    void OnDestroy() override;

    void initAPI();
    void onGotPackageListData(const std::string& data);

    /// The editor's form post in place of a Java request; its answer goes to the handler, empty without network.
    Routine TestOnPC(std::string path, std::string handler);

    static inline Ref<UTarvel> self;

    JavaClass mJavaClass;
};
