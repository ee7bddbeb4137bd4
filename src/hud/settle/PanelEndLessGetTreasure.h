#pragma once

#include <array>

#include "engine/render/sprites/Sprite.h"
#include "framework/ui/Panel.h"
#include "state/RoleType.h"
#include "state/items/ItemID.h"
#include "state/tables/RewardDatas.h"

class Animator;
class Image;
class ShowPlanes;
class ShowTanks;
class Text;

/// Fragments that a cleared wave pays: from `endLessWaveBase` on, every fourth wave pays one more, up to `MaxLV`.
struct EndLessRewardSuiPian {
    ItemEnum rewardSuiPianId = ItemEnum::NONE;
    int endLessWaveBase = 0;
    int endLessWaveAdd = 0;  // kept in the row; not read
    int MaxLV = 1;
    int GetSuiPianBase = 1;
};

/// Diamonds that a boss wave may pay: `waveTime` is the boss wave of the run (-1 for each of them).
struct EndLessRewardDiamond {
    int waveTime = -1;
    int rewardNum = 0;
    int percent = 0;  // pays when a draw from 1 to 99 is below it
};

/// The chest that rewards each cleared wave of an endless run. It opens by itself, pays at once into the item store
/// and the run's tally, and closes by itself; a chest that gives a role away waits for it to be claimed.
class PanelEndLessGetTreasure : public Panel<PanelEndLessGetTreasure> {
public:
    static constexpr int kSlots = 3;       // coins, fragments, diamonds
    static constexpr int kPlaneWave = 10;  // its chest gives plane 1 to a player without it
    static constexpr int kTankWave = 20;   // and this one tank 3

    Ref<Object> GetTreasureTF;
    Ref<Object> GetRewardTF;
    Ref<Object> GetRoleTF;
    Ref<Animator> showTreasureAni;  // "ShowBox", then "OpenBox"
    float showTreasureTM = 1;
    Ref<Object> treasureOpen;
    float delayTreasureOpen = 0;
    List<Ref<Object>> getRewardAni;
    List<Ref<Animator>> rewardAnis;
    List<Ref<Image>> rewardIMG;
    List<Ref<Text>> rewardNumTX;
    float getRewardDelay = 0.3f;
    float showRewardTM = 2;
    Ref<ShowTanks> showTanks;
    Ref<ShowPlanes> showPlane;
    Ref<Image> RewardRoleIMG;
    List<Sprite> RewardRoleSPRs;
    List<EndLessRewardSuiPian> rewardSuiPians;
    List<EndLessRewardDiamond> rewardDiamonds;

    /// 0 waiting, 1 opening, 3 rewards shown, 4 role shown.
    int openTreasureIndex = 0;

    struct Role {
        RoleType roleType = RoleType::T_Tank;
        int roleI = -1;
    };
    Role mRole;

    /// What each slot paid when this chest opened.
    std::array<int, kSlots> paid{};

    static void OpenPanel();

    void BtnOpenTreasure();
    void GetRewardRole();
    void ExitPanel();

    GameItemData GetSuiPianReward() const;
    int getRewardDiamond(int bossWave = 0) const;

private:
    friend Registration<PanelEndLessGetTreasure>;

    void OnLoaded(const Json& source) override;
    void OnOpened() override;
    void Update() override;
    bool TakesDepth() const override { return false; }
    bool TakesBackKey() const override { return false; }
    // The run goes on behind the chest, but the tank stands and no monster comes.
    bool HoldsFight() const override { return true; }

    bool OpenRewardRole();
    void OpenGetReward();
    GameItemData SlotReward(int slot) const;
    Routine SHowRewardItem(int index, float delay);
    Routine ShowRewardDelay();

    float showTM = 0;
};
