/*
 * Sets up the state that the whole game shares, and moves its simple fields to and from the store.
 * At start-up the content is checked, the shared pointer and the layers are set, and only then are
 * stored values loaded. Changes in item counts arrive as one dispatcher event, go to the
 * registered callbacks, and from there reach ItemChangedHandler if the item is one the menus
 * display. The rest is timed waiting, the click gate built on it, and the granting of rewards
 * given as text.
 */
#include "state/Data.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "flow/boot/InitSet.h"
#include "flow/story/StoryDialogMgr.h"
#include "flow/teach/TeachMgr.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"
#include "player/Biont.h"
#include "services/pay/PaymentConfig.h"
#include "shop/rewards/PanelSevenLogin.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

RECORD(Data::SavePlayer, FIELDS(Hp, MaxHp, beTry));
RECORD(Data::PlayerProperty::SkillProperty, FIELDS(SkillCD, SkillAudioClip));
RECORD(Data::PlayerProperty,
       FIELDS(Name, BaseHp, HpAddWithLevel, BaseDamage, DamageAddWithLevel, ColliderDamage, ColliderDamageAddWithLevel,
              MinDamagePercent, MaxDamagePercent, MaxAngry, AngleAddWithCombo, SkillPropertys, transfromCD));
// The CALL_AS entries wrap methods whose last parameters have default values, since a pointer to a
// method doesn't carry defaults. Levelling up through this route always passes false for beFree.
REGISTER(Data, Component,
         FIELDS(BossLevel, maxVideoChanllengeCount, uiHurtNumObj, uiCriticalHurtNumObj, BiontHpObj, PlayerDialogue,
                FlyDialogObj, FlyModelChangeAni, RepairAni, ChangeRoleAni, UiRole_Tank, UiRole_Plane, deadLines,
                PlayerPropertys, FollowCPropertys, ObjOutCameraRectV4, isDirectStart),
         STATE(self, objectPool, uiPool, pathPool, selectChapterI, curPlayerI, curFollowCI, beGiftYSQPayment,
               saveGiftYSQPassChapter, saveGetGiftYSQFree, beLogin360, isSimulateSpecialUser, chapterStars,
               _savePlayers, _saveFollowC, beChangeRole1, beChangeRole2, CanClick, beGameRunning, isGameWin, isGameOver,
               isAttackMode, isPlayerTrunX, beFlyModel, beBtnDisable, IsPlayerInSkill, isNonShowHpTF, BeBossComeCamera,
               tryLastPlayerI, tryLastFollowCI, curReviveNum, passGameUseTime, curAttakEnemyNum, curAttackBossNum,
               curGroundEnemyBionts, curSkyEnemyBionts, curCages, curDestroyObj, curFlagNum, endlessMode, beEndLessBoss,
               EndLessBossWave, EnterEndLessModelNum, endLessRewardItemData),
         CALLS(SetLoadData, SetSaveData, ShowKeyAchieve, UpdateGamePlayRoleHp, GetBestRole, CreatNewPlane, UPRoleLv,
               setAllEnemyDead, GetChapterLv),
         CALL_AS("unLockGameRoleBuy",
                 [](Data& data, RoleType type, int roleI) { data.unLockGameRoleBuy(type, roleI); }),
         CALL_AS("maxLVGameRoleBuy",
                 [](Data& data, RoleType roleType, int roleI) { data.maxLVGameRoleBuy(roleType, roleI); }),
         CALL_AS("upLVGameRoleBuy",
                 [](Data& data, RoleType type, int roleI) { data.upLVGameRoleBuy(type, roleI, false); }));

namespace {

constexpr float kClickGateSeconds = 0.5f;

// A reward of this type opens chapters: all of them, or those up to a number.
constexpr int kChapterReward = 3;
constexpr int kAllChapters = -1;
constexpr int kChaptersUpTo = 1;

// The plain stored keys, each named after its field.
constexpr std::pair<const char*, int Data::*> kStoredInts[] = {
    {"selectChapterI", &Data::selectChapterI},
    {"curPlayerI", &Data::curPlayerI},
    {"curFollowCI", &Data::curFollowCI},
    {"saveGiftYSQPassChapter", &Data::saveGiftYSQPassChapter},
    {"saveGetGiftYSQFree", &Data::saveGetGiftYSQFree},
};
constexpr std::pair<const char*, bool Data::*> kStoredFlags[] = {
    {"beGiftYSQPayment", &Data::beGiftYSQPayment},
    {"beLogin360", &Data::beLogin360},
    {"isSimulateSpecialUser", &Data::isSimulateSpecialUser},
};

// For -1 the given number is replaced by ChapterMaxNum, so -1 with 5 opens up to chapter 26, and
// the text names 26 as well. For 1 with 8 it is chapter 8.
std::string OpenChapters(int which, int num) {
    if (which == kAllChapters) {
        num = Data::ChapterMaxNum;
    }
    if (which == kAllChapters || which == kChaptersUpTo) {
        GameDataSave::AddPassChapterI(num, true);
    }
    return fmt::format("解锁到第{}关", num);
}

}  // namespace

void Data::ItemChange::Add(Component& listener, Action action) {
    // Removing first keeps one action for each component: adding again replaces the old action and
    // moves the component to the end of the order.
    Remove(listener);
    listeners.Add({listener, std::move(action)});
}

void Data::ItemChange::Remove(Component& listener) {
    // Entries whose component is gone are dropped on the same pass, so the list is tidied whenever
    // someone joins or leaves.
    listeners.RemoveIf([&](const auto& entry) { return !entry.first || entry.first == &listener; });
}

void Data::ItemChange::operator()() {
    // The copy lets an action add or remove listeners during the round. One removed meanwhile is
    // still called this time, and one added waits for the next. The component is tested just
    // before its turn, as an earlier action may have destroyed it.
    for (const auto& [listener, action] : listeners.Copy()) {
        if (listener) {
            listener->Safely(action);
        }
    }
}

void Data::OnLoaded(const Json& source) {
    // The role counts are compile-time constants, so lists of another length would not match the
    // indices used for roles.
    if (PlayerPropertys.Count() != MaxPlayer || FollowCPropertys.Count() != MaxFollowC) {
        source.Fail(fmt::format("there must be statistics for {} tanks and {} planes", MaxPlayer, MaxFollowC));
    }
    for (const auto* table : {&PlayerPropertys, &FollowCPropertys}) {
        for (const PlayerProperty& role : *table) {
            // Hit points are tested at level 1, where a base of 100 with 20 per level gives 120.
            // Only the first skill is checked.
            if (role.HpAt(1) <= 0 || role.SkillPropertys.empty() || role.SkillPropertys[0].SkillCD <= 0) {
                source.Fail(role.Name + " needs hit points, and a skill with a cool-down");
            }
        }
    }
    for (const PlayerProperty& tank : PlayerPropertys) {
        if (tank.MaxAngry <= 0 || tank.MaxAngry != PlayerPropertys[0].MaxAngry) {
            source.Fail("the HUD has one rage gauge: all tanks need the same MaxAngry, above 0");
        }
    }
}

void Data::OnCreate() {
    WDebug::WLog("Data is created");
    self = this;
    Owner().KeepAcrossScenes();
    playerLayer = Layers::Index("Player");
    enemyLayer = Layers::Index("Enemy");
    sceneLayer = Layers::Index("Scene");
    // The masks are built from the layer indices, so the lookups by name must come first.
    playerLayerMask = LayerMask::Of(playerLayer);
    enemyLayerMask = LayerMask::Of(enemyLayer);
    sceneLayerMask = LayerMask::Of(sceneLayer);
}

void Data::Start() {
    RegisterItemCountChanged(std::bind_front(&Data::ItemChangedEvent, this));
    // The wipe has to come before SetLoadData, or the fields would keep the old values and the
    // next save would write them back.
    if (InitSet::self && InitSet::self->beClearAllData) {
        Store::DeleteAll();
    }
    if (InitSet::self && InitSet::self->passAllChapter) {
        LItemManager::Instance().SetItemCount(ItemID::GameLevel, ChapterMaxNum);
    }
    SetLoadData();
}

void Data::SetLoadData() {
    for (const auto& [key, field] : kStoredInts) {
        this->*field = Store::GetInt(key);
    }
    for (const auto& [key, field] : kStoredFlags) {
        // Only a stored 1 counts as true, which matches the 1 or 0 that SetSaveData writes.
        this->*field = Store::GetInt(key) == 1;
    }
    PanelSevenLogin::getSevelLoginData();
    TeachMgr::GetTeachItemTimes();
    // Clearing the mark makes LoadDialogFlags read the flags again, even if an earlier load had
    // already done so.
    areDialogFlagsLoaded = false;
    LoadDialogFlags();
}

void Data::LoadDialogFlags() {
    // May be called repeatedly: it does nothing until the manager exists, and nothing once the
    // flags are in. After a direct start they are never read here, so SetSaveData doesn't write
    // them either.
    if (!areDialogFlagsLoaded && StoryDialogMgr::self && !isDirectStart) {
        StoryDialogMgr::self->GetDialogFlag();
        areDialogFlagsLoaded = true;
    }
}

void Data::SetSaveData() {
    for (const auto& [key, field] : kStoredInts) {
        Store::SetInt(key, this->*field);
    }
    for (const auto& [key, field] : kStoredFlags) {
        Store::SetInt(key, this->*field ? 1 : 0);
    }
    PanelSevenLogin::saveSevenLoginData();
    TeachMgr::SaveTeachItemTimes();
    if (areDialogFlagsLoaded && StoryDialogMgr::self) {
        StoryDialogMgr::self->SaveDialogFlag();
    }
}

void Data::RegisterItemCountChanged(std::function<void(int, int, const LogData*)> callback) {
    // The first callback brings the single subscription to the dispatcher. The test must come
    // before the Add, since afterwards the list is never empty.
    if (itemCountListeners.empty()) {
        LGameEventDispatcher::addListener(LItemCountChangeEvent::kTag, OnEvent::Of<&Data::OnItemCountChanged>(*this));
    }
    itemCountListeners.Add(std::move(callback));
}

void Data::OnItemCountChanged(Referable*, const LGameEvent& evt) {
    // The cast relies on this handler being subscribed under LItemCountChangeEvent's tag alone.
    const auto& change = static_cast<const LItemCountChangeEvent&>(evt);
    for (const auto& listener : itemCountListeners.Copy()) {
        listener(change.itemId, change.nums, nullptr);
    }
}

void Data::ItemChangedEvent(int itemId, int nums, const LogData*) {
    // The test takes in both ends of the id range, so it depends on the numeric order of the item
    // ids.
    if (nums != 0 && itemId >= Constants::DIAMOND && itemId <= ItemID::Physical) {
        ItemChangedHandler();
    }
}

Routine Data::GameDelayTime(float delaytime) {
    // At a time scale of 0 a wait in game time would not end. The scale is read once, so pausing
    // later doesn't switch a wait that has begun.
    if (Time::Scale() != 0) {
        co_await Seconds(delaytime);
    } else {
        co_await ClickDelayTime(delaytime);
    }
}

Routine Data::ClickDelayTime(float delaytime) {
    if (delaytime > 0) {
        co_await RealSeconds(delaytime);
    }
}

// Asking uses up the click, so call this only when the click will be acted on. After a click
// accepted at 0 seconds, one at 0.3 is refused and doesn't lengthen the wait; the gate opens again
// at about 0.5, even while the game is paused.
bool Data::beCanClick() {
    if (!CanClick) {
        return false;
    }
    CanClick = false;
    Run(ReopenClickGate());
    return true;
}

Routine Data::ReopenClickGate() {
    co_await ClickDelayTime(kClickGateSeconds);
    CanClick = true;
}

std::string Data::ShowKeyAchieve(const List<std::string>& data) {
    const auto numberAt = [&](int i) { return data.HasIndex(i) ? ParseInt(data[i]) : std::nullopt; };
    const std::optional<int> type = numberAt(0);
    const std::optional<int> itemId = numberAt(1);
    const std::optional<int> num = numberAt(2);
    // All three numbers are checked before anything is granted, so a malformed reward grants
    // nothing and gives an empty text. The count must be present even when all chapters are
    // opened: 3, -1, 0 opens all 26.
    if (!type || !itemId || !num) {
        Log::Error("a reward must be three whole numbers, not \"{}\"", Join(data, ","));
        return "";
    }
    return *type == kChapterReward ? OpenChapters(*itemId, *num) : PaymentConfig::GetItemBuyBack(*itemId, *num);
}
