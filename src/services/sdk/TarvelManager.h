#pragma once

#include <string>

#include "engine/core/List.h"

/// The game's door to the SDK layer, with the switches that the server sets.
class TarvelManager {
public:
    std::string dataTime;        // the server's day stamp, for the lottery
    bool ShowBtUI = false;       // the other layout of the buy buttons
    bool bePopRole = true;       // roles are pushed for sale
    bool RandomControl = false;  // a failed purchase may open the wheel
    bool beStationBuy = false;   // supply stations sell roles
    bool beRepairBtn = false;
    bool beShowVipGet = true;
    bool isCU_2000000 = false;  // hides the give-away marks
    bool isShowCostConfirm = true;
    bool ShowBigGold = false;
    bool isCanShow001 = false;
    bool areMenuSwitchesTaken = false;

    static TarvelManager& GetInstance();

    /// Copies the server's switches.
    void ShowServerControl();

    /// Lays the channel's and the developer's choices over them.
    void initPusePaymentData();

    /// The two above, which the menus follow (among others in the roles that the garage offers), once in a run: as the
    /// title is made, or as a level started on its own is left for the garage before there was a title.
    void TakeMenuSwitches();

    // The build and the player
    bool GetIsHaveInternet() const;
    std::string GetChannelId() const;
    bool JudgeChannel() const;  // one of the mobile operators' own builds
    bool IsForceValidateUIChannel() const;
    bool GetIsShowBanHao() const;  // the publication licence must be shown
    bool GetIsShowMonthGiftInfo(int /*chargeId*/) const { return false; }
    bool GetIsCanShow001() const;
    std::string GetUID() const;
    std::string GetNickName() const;
    void UpdateNickName(const std::string& nickName) const;
    bool IsNicknameMofifed() const;

    // The main menu's buttons
    void ShowAboutChannel();
    void LoginQHSuccess() const;
    void OpenKefu() const;
    void GetAdPage() const;
    void OpenWebPage() const;
    void ShowMailAbout() const;
    void SetMailCountListener() const;
    void ShowActivityPage() const;
    void ShowInitAdBuyPosition() const;
    void ShowSDKRank() const;
    void GetCDKey(const std::string& cdKey) const;

    // For the developer
    void giveUserReward(const std::string& value) const;
    void addUserItem(const std::string& value) const;
    std::string addData(const List<std::string>& data) const;
    void discount(const std::string& value) const;
    void GotRankData() const;
    void GameArchive() const;
    void CallCommonMethod() const;

private:
    void SetOffers(bool on);
    void GrantItems(const List<std::string>& entries) const;

    int loginListener = 0;
};
