/*
 * Chooses the station's offer, either a role for money or a repair for coins, and carries the deal
 * through. `openPanel` settles the offer and returns without showing anything when there is none;
 * the buttons follow after a delay, and clicks pass through `OnButtonClick` to the repair or the
 * purchase. `beSupplyRepair` tells the texts and buttons which offer is on, and the `buyRole`
 * fields hold the role for sale. A purchase closes the panel from its callback, a repair from
 * `Update` once its animation has ended.
 */
#include "hud/settle/PanelSupply.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/boot/GamePlayers.h"
#include "flow/endless/EndLessModeMgr.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "services/log/LogData.h"
#include "services/pay/LPayItem.h"
#include "services/pay/PaymentConfig.h"
#include "services/sdk/TarvelManager.h"
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/prompts/PanelRMBTips.h"
#include "shop/widgets/ShowCostBtn.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/SpecialUser.h"
#include "state/items/LItemManager.h"
#include "world/camera/CameraMgr.h"

RECORD(SupplyRole, FIELDS(itemEnum, waveBaseNum, waveFlag));
REGISTER(PanelSupply, StackedPanel,
         FIELDS(BeChangeBuyRole, ShowSupplyItem, ShowRepairWord, ShowBuyWord, roleLightAni, RewardTipWords, RepairTX,
                BuyTX, BgAni, BtnRepairTF, BtnBuyTF, TipWords, repairRoleAni, btnBuyCost, btnRepair, btnBuy, btnGet,
                btnBack, SupplyItemIMGs, supplyRoleList),
         STATE(self, beSupplyRepair, beRepairFree, initAni, beRepairRoleAni, repairCostNum, buyRoleI),
         CALLS(BtnRepair, BtnBuy), CALL_AS("OpenPanel", [] { PanelSupply::OpenPanel(); }));

namespace {

constexpr auto kFreeRepairKey = "BeHasRepairFree";
// Tanks take places 0 to 5 and planes 6 to 12, in step with `PictureIndex`.
constexpr int kPictures = 13;
constexpr int kWaveSteps = 4;  // the second offer of a role comes this many waves times its flag later
constexpr int kCheapRepair = 3000;
constexpr int kDearRepair = 5000;
constexpr float kDearBelow = 0.5f;  // mean share of hit points left
constexpr float kButtonsDelay = 0.8f;
constexpr int kRepairItem = static_cast<int>(ItemEnum::Repair);
constexpr int kRepairGift = 51;
constexpr int kChestRoleWaveEnd = 10;  // the chest gives plane 1 up to here, and tank 3 up to twice as far
constexpr int kLights = 4;

// Gives 0 when no endless mode exists, which `ShowDetials` treats as an early wave.
int WaveNum() {
    return EndLessModeMgr::Instance ? EndLessModeMgr::Instance->waveNum : 0;
}

int MaxHp(RoleType type, int roleI) {
    return Data::self->SaveOf(type, roleI).MaxHp;
}

float TankShare() {
    // Both sides are cast before dividing; whole-number division would give 0 for every tank below
    // full. The tank must exist here, unlike the plane in `PlaneShare`.
    return static_cast<float>(Player::self->curHp) /
           static_cast<float>(MaxHp(RoleType::T_Tank, Data::self->curPlayerI));
}

// Tank 5's merge takes the plane out of play, and then only the tank can be mended.
float PlaneShare() {
    if (!FollowC::self) {
        // A missing plane counts as unhurt. It also lifts the mean that sets the price: a tank at
        // 0.2 gives (0.2 + 1) / 2 = 0.6, which is the cheap repair.
        return 1;
    }
    return static_cast<float>(FollowC::self->curHp) /
           static_cast<float>(MaxHp(RoleType::T_Plane, Data::self->curFollowCI));
}

/// Which of the four lights stands behind a picture.
int LightOf(int picture) {
    // The numbers are places in `SupplyItemIMGs`, so 11 is plane 5 and not a tank. Results must
    // stay below `kLights`, as `ShowPicture` checks the list's length against that alone.
    switch (picture) {
        case 1:
            return 2;
        case 4:
            return 0;
        case 5:
        case 6:
        case 11:
            return 1;
        default:
            return 3;
    }
}

void PlaceEffect(const Ref<Object>& effect, Object& role) {
    if (effect) {
        Data::self->objectPool->SetSpawn(effect, role.Position(), kNoRotation, &role)->Show();
    }
}

}  // namespace

void PanelSupply::OnLoaded(const Json& source) {
    // `PictureIndex` does no range check, so a short list has to be refused at load. The buy texts
    // are not counted here because `ShowBuyTexts` copes without them.
    if (SupplyItemIMGs.Count() != kPictures) {
        source.Fail(fmt::format("the supply panel needs {} role pictures", kPictures));
    }
    if (RepairTX.Count() != 3 || RewardTipWords.Count() != 3) {
        source.Fail("the supply panel needs three repair texts and three chest hints");
    }
    for (const SupplyRole& row : supplyRoleList) {
        const int item = static_cast<int>(row.itemEnum);
        // A negative `roleI` is how an item that stands for no role shows itself; `CheckBuyRole`
        // tests for the same.
        if (ItemID::GetRole(item).roleI < 0) {
            source.Fail(fmt::format("the station sells item {}, which is no role", item));
        }
    }
}

void PanelSupply::OnCreate() {
    for (const Ref<Object>& button : {btnRepair, btnBuy, btnGet, btnBack}) {
        // A button that is not set is passed over. All share one handler, which tells them apart
        // by the clicked object.
        if (button) {
            EventTriggerListener::Get(button)->onClick = Guarded([this](Object& clicked) { OnButtonClick(clicked); });
        }
    }
}

void PanelSupply::openPanel() {
    beSupplyRepair = CheckRepairRole();
    // Called even when a repair is already due, because a role offer takes precedence and this
    // call fills in the `buyRole` fields.
    const bool buysRole = CheckBuyRole();
    if (!buysRole && !beSupplyRepair) {
        return;
    }
    // One panel makes one offer: a role on sale drops the repair, however damaged the player is.
    if (buysRole) {
        beSupplyRepair = false;
    }
    // The key is stored when the panel is shown, not when the repair is taken, so closing without
    // repairing uses up the free turn too. `beRepairFree` then holds until `OnClosed`.
    BeHasRepairFree = Store::GetInt(kFreeRepairKey) == kFreeRepairKeyValue;
    if (!BeHasRepairFree) {
        BeHasRepairFree = true;
        beRepairFree = true;
        Store::SetInt(kFreeRepairKey, kFreeRepairKeyValue);
    }
    if (beRepairFree) {
        PanelTeach::PointBeside(btnRepair, TeachFingerDic::F_RightDown);
    }
    Owner().Show();
    ShowDetials();
    // Clicks are ignored from here until `Update` sees the background animation end.
    initAni = true;
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_UpLV_Down);
}

// A role that is not in play counts as unhurt, and one at exactly full hit points needs no repair.
bool PanelSupply::CheckRepairRole() const {
    const Data& data = *Data::self;
    const bool tankHurt = Player::self && Player::self->curHp < MaxHp(RoleType::T_Tank, data.curPlayerI);
    const bool planeHurt = FollowC::self && FollowC::self->curHp < MaxHp(RoleType::T_Plane, data.curFollowCI);
    return tankHurt || planeHurt;
}

// Takes the first listed role that is due, not owned and priced, so the list's order decides
// between two due on one wave. The `buyRole` fields change only when it returns true; after false
// they still hold an older offer and must not be used.
bool PanelSupply::CheckBuyRole() {
    if (!TarvelManager::GetInstance().beStationBuy) {
        return false;
    }
    const int wave = WaveNum();
    for (const SupplyRole& row : supplyRoleList) {
        const int item = static_cast<int>(row.itemEnum);
        // With `waveBaseNum` 5 and `waveFlag` 2 the role is due at waves 5 and 13; a flag of 0
        // leaves just the one wave.
        const bool isDue = wave == row.waveBaseNum + kWaveSteps * row.waveFlag || wave == row.waveBaseNum;
        const Role role = ItemID::GetRole(item);
        if (LItemManager::Instance().CountOf(item) >= 1 || !isDue || role.roleI < 0) {
            continue;
        }
        // A role without a price cannot be sold: the station offers what else it has.
        const LPayItem* price = PaymentConfig::GetPayConfigItem(item, DealPayReason::购买);
        if (!price) {
            WDebug::WLogError("the station's role ", item, " has no price");
            continue;
        }
        buyRoleType = role.roleType;
        buyRoleI = role.roleI;
        buyRolePayItem = price;
        return true;
    }
    return false;
}

// The panel is reused and the Show methods only switch things on, so whatever the last offer left
// visible has to go first. Entries among the hints and lights may be unset; the rest must be
// there.
void PanelSupply::HideTransform() {
    for (const List<Ref<Object>>& group : {RewardTipWords, roleLightAni}) {
        for (const Ref<Object>& item : group) {
            if (item) {
                item->Hide();
            }
        }
    }
    for (const Ref<Text>& text : RepairTX) {
        text->Owner().Hide();
    }
    for (const Ref<Object>& item : {BtnRepairTF, BtnBuyTF, ShowRepairWord, ShowBuyWord}) {
        item->Hide();
    }
}

void PanelSupply::ShowDetials() {
    HideTransform();
    if (beSupplyRepair) {
        const float tank = TankShare();
        const float plane = PlaneShare();
        const Data& data = *Data::self;
        // The more damaged role is pictured, and a tie goes to the plane. With no plane its share
        // is 1, so a hurt tank wins.
        ShowPicture(tank < plane ? PictureIndex(RoleType::T_Tank, data.curPlayerI)
                                 : PictureIndex(RoleType::T_Plane, data.curFollowCI));
        // Shares of 0.3 and 0.5 average 0.4 and cost 5000; a mean of exactly 0.5 still costs 3000.
        // `BtnRepair` charges this stored figure, so the price in the text is the price paid.
        repairCostNum = (tank + plane) / 2 < kDearBelow ? kDearRepair : kCheapRepair;
        ShowRepairTexts();
    } else {
        ShowPicture(PictureIndex(buyRoleType, buyRoleI));
        ShowBuyTexts();
    }
    const int wave = WaveNum();
    // Exactly one hint shows. Wave 8 without plane 1 gives hint 1 and wave 15 without tank 3 gives
    // hint 2; owning the role, or any wave past 20, leaves the general hint 0.
    int hint = 0;
    if (wave <= kChestRoleWaveEnd && !GameDataSave::BeHas(RoleType::T_Plane, 1)) {
        hint = 1;
    } else if (wave > kChestRoleWaveEnd && wave <= 2 * kChestRoleWaveEnd && !GameDataSave::BeHas(RoleType::T_Tank, 3)) {
        hint = 2;
    }
    RewardTipWords[hint]->Show();
}

void PanelSupply::ShowPicture(int index) {
    ShowSupplyItem->sprite = SupplyItemIMGs[index];
    // The lights are optional: with fewer than four in the list none is lit.
    if (roleLightAni.Count() >= kLights) {
        if (const Ref<Object>& light = roleLightAni[LightOf(index)]) {
            light->Show();
        }
    }
}

void PanelSupply::ShowRepairTexts() {
    ShowRepairWord->Show();
    // A free repair uses the first two texts together, a paid one only the third, which names the
    // price.
    if (beRepairFree) {
        RepairTX[0]->SetText("装备破损，全部修复至满耐久？");
        RepairTX[0]->Owner().Show();
        RepairTX[1]->Owner().Show();
    } else {
        RepairTX[2]->SetText(fmt::format("装备破损，是否花费{}金币，全部修复至满耐久？", repairCostNum));
        RepairTX[2]->Owner().Show();
    }
}

void PanelSupply::ShowBuyTexts() {
    ShowBuyWord->Show();
    const std::string& name = LItemManager::Instance().GetItem(ItemID::GetRoleItemID(buyRoleType, buyRoleI))->name;
    const float price = buyRolePayItem ? buyRolePayItem->priceInRMB : 0;
    if (BuyTX.Count() > 0 && BuyTX[0]) {
        BuyTX[0]->SetText(fmt::format("{}，仅需{}元哦！", name, price));
    }
    if (BuyTX.Count() > 1 && BuyTX[1]) {
        BuyTX[1]->SetText(fmt::format("{}，超强助战！", name));
    }
    btnBuyCost->setShowBtn(PayTypeEnum::RMB, static_cast<int>(price));
}

void PanelSupply::OnOpened() {
    repairRoleAni->Owner().Hide();
    beRepairRoleAni = false;
    if (GamePanel::self) {
        GamePanel::self->SetJoySticMove();
    }
    // Hidden until `ShowButtons` has waited out its delay, so the panel cannot be closed by this
    // button at once.
    btnBack->Hide();
    Run(ShowButtons());
}

Routine PanelSupply::ShowButtons() {
    co_await Data::self->GameDelayTime(kButtonsDelay);
    btnBack->Show();
    // `HideTransform` has hidden both button groups, so only the one that fits the offer appears.
    if (beSupplyRepair) {
        BtnRepairTF->Show();
        if (beRepairFree) {
            PanelTeach::PointBeside(btnRepair, TeachFingerDic::F_RightDown);
        }
    } else {
        BtnBuyTF->Show();
    }
}

void PanelSupply::OnClosed() {
    beSupplyRepair = false;
    // `openPanel` only ever sets this to true, so without the reset here the next repair would be
    // free as well.
    beRepairFree = false;
}

void PanelSupply::exitPanel() {
    Owner().Hide();
    PanelTeach::SetFreeTeach(nullptr, Vec3(0), false, TeachFingerDic::F_RightDown);
}

void PanelSupply::Update() {
    if (initAni && BgAni->CurrentState().HasEnded()) {
        initAni = false;
    }
    // Second half of a repair: `BtnRepair` starts the animation and returns, and the panel closes
    // here when it has played out.
    if (beRepairRoleAni && repairRoleAni->Owner().IsShown() && repairRoleAni->CurrentState().HasEnded()) {
        beRepairRoleAni = false;
        repairRoleAni->Owner().Hide();
        SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Repair);
        exitPanel();
    }
}

void PanelSupply::OnButtonClick(Object& clicked) {
    // Dropping clicks during either animation keeps a repair from being paid for twice or the
    // panel from being closed halfway through one.
    if (initAni || beRepairRoleAni) {
        return;
    }
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Btn_Back);
    if (btnRepair == &clicked) {
        BtnRepair();
    } else if (btnBuy == &clicked || btnGet == &clicked) {
        BtnBuy();
    } else if (btnBack == &clicked) {
        exitPanel();
    }
}

void PanelSupply::BtnRepair() {
    if (!beRepairFree) {
        const LogData reason = LogData::Get(LPayReason::购买物品, kRepairItem, 1);
        // Checks and takes the coins in one call. On failure nothing has been mended, and the
        // panel stays open behind the prompt.
        if (!LItemManager::Instance().UseItem(Constants::COIN, repairCostNum, reason)) {
            if (IsSpecialUser()) {
                PanelGiftNoNormal::OpenPanel(kRepairGift, RoleType::T_Tank, 0, nullptr);
            } else {
                PanelRMBTips::OpenPanel(Constants::COIN, false);
            }
            return;
        }
    }
    PanelTeach::SetFreeTeach(nullptr, Vec3(0), false, TeachFingerDic::F_RightUp);
    Data& data = *Data::self;
    // Hit points are raised before `Data` updates and saves, so both calls run with the mended
    // values, and `SetHpInit` follows for each role.
    Player::self->curHp = MaxHp(RoleType::T_Tank, data.curPlayerI);
    if (FollowC::self) {
        FollowC::self->curHp = MaxHp(RoleType::T_Plane, data.curFollowCI);
    }
    data.UpdateGamePlayRoleHp();
    data.SetSaveData();
    Player::self->SetHpInit();
    // Locks the buttons and hands the closing over to `Update`.
    beRepairRoleAni = true;
    repairRoleAni->Owner().Show();
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_UpLV_Ani);
    PlaceEffect(data.RepairAni, Player::self->Owner());
    if (FollowC::self) {
        FollowC::self->SetHpInit();
        PlaceEffect(data.RepairAni, FollowC::self->Owner());
    }
}

void PanelSupply::BtnBuy() {
    // The swap and the closing happen only in the callback, so a purchase that never reaches it
    // leaves the offer on screen.
    Data::self->unLockGameRoleBuy(buyRoleType, buyRoleI, Guarded([this] {
                                      if (BeChangeBuyRole) {
                                          SwapBoughtRole();
                                      }
                                      exitPanel();
                                  }));
}

void PanelSupply::SwapBoughtRole() {
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_BuyChange);
    // Runs while the old role is still in play, before either swap destroys it.
    Data::self->UpdateGamePlayRoleHp();
    if (buyRoleType == RoleType::T_Plane) {
        SwapPlane();
    } else {
        SwapTank();
    }
    GamePanel::self->GetSkillCD();
}

// A plane bought while the mech holds none flies from the next level on.
void PanelSupply::SwapPlane() {
    if (!FollowC::self) {
        Data::self->curFollowCI = buyRoleI;
        return;
    }
    // Read before the old plane is destroyed. After `Copy`, `FollowC::self` has to be the new
    // plane, since the position, the effect and later calls go through it.
    const Vec3 position = FollowC::self->Owner().Position();
    FollowC::self->Owner().Destroy();
    GamePlayers::self->followCs[buyRoleI]->Copy(position, kNoRotation);
    FollowC::self->Owner().SetPosition(position);
    Data::self->curFollowCI = buyRoleI;
    PlaceEffect(Data::self->ChangeRoleAni, FollowC::self->Owner());
}

void PanelSupply::SwapTank() {
    const Vec3 position = Player::self->Owner().Position();
    Player::self->Owner().Destroy();
    GamePlayers::self->players[buyRoleI]->Copy(position, kNoRotation);
    Player::self->SetChangeRoleInGameRun();
    Data::self->curPlayerI = buyRoleI;
    // The camera and the plane were following the destroyed tank, so both are pointed at the new
    // one.
    CameraMgr::self->SetFollowTarget(Player::self->Owner());
    if (FollowC::self) {
        FollowC::self->SetPlayerTarget(Player::self);
    }
    PlaceEffect(Data::self->ChangeRoleAni, Player::self->Owner());
}
