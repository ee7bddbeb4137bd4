#pragma once

#include <functional>
#include <string>

/// What the utility library's SDK copy asks of the game. Nothing in this game implements it.
class UDataSupport {
public:
    virtual ~UDataSupport() = default;

    /// Always empty here; every reader must take that.
    static inline UDataSupport* Instance = nullptr;

    virtual void OpenLevel(int levelTo) = 0;
    virtual int PassedGameLevel() = 0;
    virtual int CurrentGameLevel() = 0;
    virtual bool IsGaming() = 0;
    virtual std::string GetPakcageData() = 0;
    virtual int GetItemLevel(int itemId) = 0;
    virtual void UpgradeItemLevel(int itemId, int levelUp) = 0;
    virtual int GetItemCount(int itemId) = 0;
    virtual void AddItemCount(int itemId, int addCount) = 0;
    virtual bool UseItemCount(int itemId, int useCount) = 0;
    virtual std::string GetItemName(int itemId) = 0;
    virtual void ShowCurrencyConfirmDialog(int itemId, int count, int chargeId, float moeny, const std::string& message,
                                           std::function<void(bool)> callback) = 0;

    int CoinCount();
    void AddCoin(int n);
    bool UseCoin(int n);
    int DiamondCount();
    void AddDiamond(int n);
    bool UseDiamond(int n);
};

/// Forwards to UDataSupport::Instance; with none, a query answers zero, false or empty and a change does nothing.
class UInnerDataManager {
public:
    static void OpenLevel(int levelTo);
    static int MaxLevel();
    static int CurrentLevel();
    static bool IsGaming();
    static std::string PakcageData();
    static int GetItemLevel(int itemId);
    static void UpgradeItemLevel(int itemId, int levelUp);
    static int GetItemCount(int itemId);

    /// Adds a count of 0 or more and answers true; takes a negative one away and answers whether it could.
    static bool ChangeItemCount(int itemId, int changedCount);
    static std::string GetItemName(int itemId);
};

struct UConstants {
    static constexpr int COIN_ID = 2;
    static constexpr int DIAMOND_ID = 1;
    static constexpr const char* PKG_PATH = "com.tarv.";
};

struct UInternalItem {
    int itemId = 0;
    int Count = 0;
};

struct UGamingRoleInfo {
    int roleId = 0;
    int petId = 0;
    int riderId = 0;
};
