#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "services/ads/qix/SDKCallback.h"
#include "services/bridge/LSDK_StringCallback.h"

namespace qix {

/// Hands the second SDK's messages to the game's callback. Without one it only logs.
class SDKCallbackInf : public Component {
public:
    std::shared_ptr<SDKCallback> callback;

    void onMailCountChanged(const std::string& text);
    void giveUserReward(const std::string& text);
    void reduceUserItems(const std::string& text);
    void commonMethod(const std::string& text);
    void onGotPackListData(const std::string& text);
    void onGotCDKey(const std::string& text);
    void jumpPage(const std::string& text);
    void UseUIMode(const std::string& text);

    /// The rewards of an answer; none when it is malformed or says "status" 0.
    static std::optional<List<GRewardItem>> ParseRewards(const std::string& text);

private:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
    static void Note(const std::string& tag, const std::string& text);
};

/// The second SDK's answer object, named "SDKLinkUI".
class SDKLinkUI : public Component {
public:
    static constexpr const char* kObjectName = "SDKLinkUI";

    Ref<SDKCallbackInf> _inf;
    TextCallback uploadRankCB;
    TextCallback getRanksDataCB;

    static Ref<SDKLinkUI> Instance();

    void giveUserReward(const std::string& text);
    void reduceUserItems(const std::string& text);
    void getNeverReadMailNum();
    void OnUploadRankScoreResultReceiver(const std::string& text);
    void OnGetRankDataResultReceiver(const std::string& text);
    void QixMissionOrders(const std::string& text);

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// `_inf`, else the facade user's, which is then kept.
    Ref<SDKCallbackInf> Inf();

    static inline Ref<SDKLinkUI> _instance;
};

/// One pay item of the second SDK.
struct PayItem {
    int chargeId = 0;
    bool isMonthly = false;
    std::string displayName;
    std::string VxName;
    float VxPrice = 0;
    std::string miName;
    float miPrice = 0;
    std::string iosName;
    float iosPrice = 0;
};

/// The pay items that a scene lists, by charge id.
class QixPayConfig : public Component {
public:
    List<PayItem> VxPayItems;
    bool isMIPay = false;

    static inline std::map<int, PayItem> payIndexMaps;

    static Ref<QixPayConfig> getInstance();

    /// Null for an unknown id.
    static const PayItem* GetPayItem(int chargeId);

    /// The product names, of the monthly items or the others, or of all.
    List<std::string> getAllCharges(std::optional<bool> isMonth = std::nullopt) const;

private:
    void OnCreate() override;

    static inline Ref<QixPayConfig> Instance;
};

/// Hears how a purchase of the second SDK ended.
class QixPayCallback : public Component {
public:
    std::function<void(const std::string& goodsId)> OnSuccessEvt;
    std::function<void(const std::string& goodsId, const std::string& message)> OnFailEvt;

    void OnSuccess(const std::string& goodsId);
    void OnFail(const std::string& text);

private:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
};

/// The second SDK's receiver of one text answer; it behaves as the SDK layer's.
class OnStringResult : public LSDK_StringCallback {};

/// Takes whether a share succeeded, and then removes its object.
class OnShareResult : public Component {
public:
    std::function<void(bool)> callback;

    void OnResult(const std::string& text);
};

}  // namespace qix
