#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/List.h"
#include "services/ads/qix/SDKCallback.h"
#include "services/bridge/Listeners.h"

/// The publisher's second SDK, of which the game uses the adverts.
namespace qix {

enum class PushType { AD = 0, Video = 1, QixWall = 3 };
enum class AdPlayResultCode { 成功, VIP跳过, CD, 上限, 其他广告播放中, 无数据, 跳过, 未知 };

/// The number is the seconds of a cooldown, or the value of an offer wall's reward.
using AdCallback = std::function<void(bool succeeded, PushType type, AdPlayResultCode result, int number)>;

/// The advert service.
class Push {
public:
    /// Answers at most once; never, when there is no Java class or its answer cannot be read.
    void ShowAdAndVideo(int position, AdCallback resultCB) const;
    List<int> getVideoDisplayPosInfo() const;
};

/// Reads what the second SDK has stored of the money paid.
class Payment {
public:
    float TotalPay() const;
    float TodayPay() const;
};

/// The second SDK's facade.
class QixSDK {
public:
    static inline Push push;
    static inline Payment payment;
    static inline User user;

    // What the pack-list answer brought
    static inline std::string serverControlData;
    static inline std::map<std::string, std::string> serverDynamicData;
    static inline Listeners<const std::string&> _onGotPackageListDataEvent;

    /// Missed orders wait here, in the order they came, until a listener is registered.
    static inline Listeners<const std::string&> _onQixMissOrderEvent;
    static inline List<std::string> missOrdersBeforeEventReg;

    static void ShowAdAndVideo(int position, AdCallback resultCB) {
        push.ShowAdAndVideo(position, std::move(resultCB));
    }

    /// The slots that have an advert now.
    static List<int> getVideoDisplayPosInfo() { return push.getVideoDisplayPosInfo(); }

    static float TotalPay() { return payment.TotalPay(); }
    static float TodayPay() { return payment.TodayPay(); }
};

}  // namespace qix
