#pragma once

#include <functional>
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

/// The second SDK's receiver of one text answer; it behaves as the SDK layer's.
class OnStringResult : public LSDK_StringCallback {};

/// Takes whether a share succeeded, and then removes its object.
class OnShareResult : public Component {
public:
    std::function<void(bool)> callback;

    void OnResult(const std::string& text);
};

}  // namespace qix
