#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "services/bridge/JavaClass.h"
#include "services/bridge/LSDK_StringCallback.h"
#include "services/sdk/SdkAnswers.h"

class DateTime;

/// What the SDK layer's facade and the utility library's copy of it do alike: the requests to the publisher's Java
/// class, the callbacks kept for its answers and the editor's form posts. Each facade says where its settings, its log
/// and the game are.
class TarvelBase : public Component {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    virtual std::string getChannelID() = 0;
    bool IsHaveInternet() const;
    static bool isLandscape();
    void getPackageListData();

    // The user
    std::string NickName() const;
    void UpdateNickName(const std::string& nickName, const std::string& phoneNum, StatusCallback callback);
    static bool IsNicknameMofifed();

    // Server rewards and redeem codes
    virtual void ParseReward(const List<std::string>& datas) = 0;
    void ParseReward(const std::string& data);
    virtual void giveUserReward(const std::string& data) = 0;
    void GetCDKeyData(const std::string& cdKey, StatusCallback callback);

    /// Buys the offer's charge; once it is paid, grants the goods that this offer names, and tells the callback.
    void CallDiscount(const std::string& data, std::function<void(bool)> callback);

    // Pages and mail
    void OpenKefu() const;
    void GetAdPage() const;
    void OpenWebPage(const std::string& data, const std::string& linkType);
    void ShowWebPage(const std::string& data, const std::string& id) const;
    bool ShowActivityPage(bool autoAlertTip) const;
    std::string NoActivityTip() const;
    void SetMailCountListener(std::function<void(int)> listener);
    int GetUnReadMailNum() const;
    void ShowMailDialog(const std::string& linkType) const;

    // Small calls
    void initLogFlag(TextCallback callback);
    void CallCommonMethod(const std::string& methodKey, const Fields& param, TextCallback callback);
    void GetTotelPriceFromServer(const DateTime& start, const DateTime& end, TextCallback callback);
    void GameArchive(const std::string& data, StatusCallback callback);

    // The activity ranking
    void GetGameRank(TextCallback callback);
    void submitRankScore(int score) const;

protected:
    // Where each facade keeps its settings, writes its log and finds the game.

    virtual int AppId() const = 0;
    /// The network state that the editor reports.
    virtual bool TestInternetPC() const = 0;
    virtual void Debug(const std::string& line) const = 0;
    virtual void ShowTip(const std::string& tip) const = 0;
    virtual int HighestScore() const = 0;
    virtual int MaxGameLevel() const = 0;
    virtual std::string PackageData() const = 0;
    /// The game's item data for the editor's forms; absent to leave the field out.
    virtual std::optional<std::string> FormPackageData() const { return PackageData(); }
    /// The editor's way of renaming the player, whose answer goes to IsNameOK.
    virtual void UpdateNickNameOnPC(const std::string& nickName, const std::string& phoneNum) = 0;
    /// Buys a charge through the facade's purchase runner; the answer tells whether it was paid.
    virtual void BuyDiscount(int chargeId, std::function<void(bool isPaid)> onAnswer) = 0;

    void SetParamJson() const;

    /// Keeps the callback, and calls a Java method whose last argument names the handler of its answer.
    template <class... Arguments>
    void Request(const std::string& method, const std::string& handler, TextCallback callback,
                 const Arguments&... arguments) {
        slots.Request(mJavaClass, method, handler, std::move(callback), arguments...);
    }

    /// Hands an answer to the callback that is kept for a handler.
    void Pass(const std::string& handler, const std::string& answer) { slots.Pass(handler, answer); }

    /// The editor's form post in place of a Java request; its answer goes to the handler, empty without network.
    Routine TestOnPC(std::string path, std::string handler, Fields extParam = {});

    // The handlers that do more than pass their answer on.
    void IsNameOK(const std::string& res);
    void OnGotCDKeyData(const std::string& data);
    void discount(const std::string& data) { CallDiscount(data, {}); }
    void GetNeverReadMailNum();
    void CallCommonMethodCallback(const std::string& param);
    void OnGotTotelPriceFromServer(const std::string& data);

    JavaClass mJavaClass;
    SdkAnswers::HandlerSlots slots;
    StatusCallback nicknameCallback;

private:
    friend Registration<TarvelBase>;

    std::map<std::string, TextCallback> callbacks;  // of the generic calls, by method key
    StatusCallback cdKeyCallback;
    std::function<void(int)> mMailCountEvent;
    int openRedeems = 0;  // codes sent and not yet answered
    std::set<std::string> grantedRedeemAnswers;
};
