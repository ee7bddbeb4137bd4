/*
 * Answers the advert calls of a Java class on the local host. ShowAdvert picks the outcome from
 * the "advert" setting, or success without one, and replies either at once or when the card
 * closes.
 */
#include "host/HostSheet.h"
#include "host/LocalHost.h"
#include "services/bridge/JavaClass.h"

namespace {

constexpr const char* kShow = "ShowWithCallbackName";
constexpr const char* kWatched = "OnSuccess";

/// A rewarded video is a card that lasts a moment. An interstitial shows nothing.
void ShowAdvert(const LocalHost& host, const JavaCall& call) {
    // The sign of the position tells the kinds apart: the listed video positions run from -1 to
    // -13.
    const bool isRewarded = LocalHost::Argument<int>(call, 0) < 0;
    // Keeps its own copy of the receiver, since the card may close after the call is gone.
    const auto answer = [isRewarded, receiver = LocalHost::Argument<std::string>(call, 1)](const std::string& message) {
        const std::string type = isRewarded ? "1" : "0";
        // These two messages carry a number after the type, as in "1_30".
        const bool takesNumber = message == "OnCD" || message == "OnQixWallReward";
        LocalHost::Reply(kShow, receiver, message, takesNumber ? type + "_30" : type);
    };
    const Json chosen = LocalHost::Setting("advert");
    const std::string message = chosen.IsNull() ? kWatched : chosen.AsString();
    // Only a rewarded video that is to succeed opens a card; a setting for another outcome is
    // answered at once.
    if (!isRewarded || message != kWatched || !host.ShowsSheets()) {
        answer(message);
    } else if (HostSheet::IsOpen()) {
        answer("OnPlaying");
    } else {
        HostSheet::Open("host/advert", Json(), [answer](bool) { answer(kWatched); });
    }
}

const HostService kAdverts([](LocalHost& host) {
    host.Returns(JavaNames::kAdverts, "getVideoPosInfo", std::string("[-1,-2,-3,-4,-5,-6,-7,-8,-9,-10,-11,-12,-13]"));
    host.On(JavaNames::kAdverts, kShow, [&host](const JavaCall& call) { ShowAdvert(host, call); });
});

}  // namespace
