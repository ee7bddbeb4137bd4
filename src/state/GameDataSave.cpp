/*
 * Translates the player's progress into item counts and levels, and keeps hit points, purchase
 * flags and chapter stars as keyed values in LPlayerUtils. A role is owned when its item count is
 * above 0, its level is the item's level, and the GameLevel count is the number of open chapters.
 * Data::self holds the hit points and stars in memory and must exist before they are read or
 * saved. ReadGameData settles the items first, because reading hit points depends on counts and
 * levels.
 */
#include "state/GameDataSave.h"

#include <algorithm>

#include "engine/reflect/Register.h"
#include "flow/boot/InitSet.h"
#include "framework/base/WDebug.h"
#include "shop/gifts/PanelGiftJqr.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/PanelGiftRole2WD.h"
#include "shop/gifts/PanelGiftZqLW.h"
#include "shop/rewards/PanelVip.h"
#include "state/Data.h"
#include "state/EnargyMgr.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"
#include "state/tables/RoleCostData.h"

RECORD(GameDataSave,
       CALLS(ReadGameData, BuyRole, GetLevel, GetPassChapterI, AddPassChapterI, SaveRoleProperty, SaveChapterStars));

namespace {

constexpr int kWipedItemCount = 100;

/// The counter holds the open chapters, and the last of those is not passed yet.
constexpr int kCounterAbovePassedIndex = 2;

LItemManager& Items() {
    return LItemManager::Instance();
}

/// It is stored with the item's next change.
void SetCountInMemory(int itemId, int count) {
    // An id that is not in the item list is skipped.
    if (LItem* item = Items().GetItem(itemId)) {
        item->SetCount(count);
    }
}

// Visits tanks and planes only; RoleType::Gift has no hit points to keep.
template <class Action>
void ForEachRole(Action action) {
    for (const RoleType roleType : {RoleType::T_Tank, RoleType::T_Plane}) {
        for (int roleI = 0; roleI < Data::RoleCount(roleType); ++roleI) {
            action(roleType, roleI);
        }
    }
}

// Tank 2 with "Hp" gives "Player2Hp", and plane 2 gives "FollowC2Hp". Saved games are found by
// these keys, so a changed format would lose the stored values.
std::string RoleKey(RoleType roleType, int roleI, std::string_view value) {
    return fmt::format("{}{}{}", roleType == RoleType::T_Tank ? "Player" : "FollowC", roleI, value);
}

std::string StarsKey(int chapterI) {
    return fmt::format("chapter{}Stars", chapterI);
}

// Changes only the copy in Data; SaveRoleProperty is what stores it.
void MakeWhole(RoleType roleType, int roleI, int level) {
    Data::SavePlayer& save = Data::self->SaveOf(roleType, roleI);
    save.MaxHp = Data::self->PropertyOf(roleType, roleI).HpAt(level);
    save.Hp = save.MaxHp;
}

void ReadRole(RoleType roleType, int roleI) {
    // The first tank and plane are never bought, so they may be owned with nothing stored; so may a role that a code
    // or a pack handed over just before the game ended. Either is whole, not a wreck with no maximum to repair to.
    const bool isWholeWhenUnstored = roleI == 0 || GameDataSave::BeHas(roleType, roleI);
    const int wholeHp = Data::self->PropertyOf(roleType, roleI).HpAt(GameDataSave::GetLevel(roleType, roleI));
    Data::SavePlayer& save = Data::self->SaveOf(roleType, roleI);
    save.Hp = LPlayerUtils::GetInt(RoleKey(roleType, roleI, "Hp"), isWholeWhenUnstored ? wholeHp : 0);
    // Falls back to the hit points just read, so an owned role with nothing stored gets equal
    // current and maximum values.
    save.MaxHp = LPlayerUtils::GetInt(RoleKey(roleType, roleI, "MaxHp"), isWholeWhenUnstored ? save.Hp : 0);
    if (roleType == RoleType::T_Tank) {
        save.beTry = LPlayerUtils::GetInt(RoleKey(roleType, roleI, "beTry"));
    }
    const LItem* item = Items().GetItem(ItemID::GetRoleItemID(roleType, roleI));
    // A listed role with count 0 is not owned. Whatever was read for it is replaced by full hit
    // points at level 1.
    if (item && item->Count() == 0) {
        GameDataSave::InitRoleHp(roleType, roleI);
    }
}

void SaveRole(RoleType roleType, int roleI) {
    const Data::SavePlayer& save = Data::self->SaveOf(roleType, roleI);
    LPlayerUtils::Save(RoleKey(roleType, roleI, "Hp"), save.Hp);
    LPlayerUtils::Save(RoleKey(roleType, roleI, "MaxHp"), save.MaxHp);
    // Only tanks have this value, here as in ReadRole.
    if (roleType == RoleType::T_Tank) {
        LPlayerUtils::Save(RoleKey(roleType, roleI, "beTry"), save.beTry);
    }
}

void ReadPurchaseFlags() {
    // Only a stored 1 counts as bought.
    const auto isBought = [](std::string_view key) { return LPlayerUtils::GetInt(key) == 1; };
    PanelVip::beBuyVip1 = isBought("beBuyVip1");
    PanelVip::beBuyVip2 = isBought("beBuyVip2");
    PanelGiftRole1CJ::beBuyGiftCJ = isBought("beBuyGiftCJ");
    PanelGiftZqLW::beBuyGiftZqLW = isBought("beBuyGiftZqLW");
    PanelGiftRole2WD::beBuyGiftWD = isBought("beBuyGiftWD");
    PanelGiftJqr::beBuyGiftJqr = isBought("beBuyGiftJqr");
}

// Makes the count at least 1, so that a new game has a chapter to play. Progress already made is
// left alone.
void OpenFirstChapter() {
    if (Items().CountOf(ItemID::GameLevel) <= 0) {
        GameDataSave::AddPassChapterI(1, true);
    }
}

}  // namespace

void GameDataSave::ReadGameData() {
    // Comes first, because the steps below fill in and read what a wipe leaves behind.
    SetClearAllData();
    // Set at each load, as the first plane and tank belong to the player without a purchase.
    SetCountInMemory(ItemID::Role1_P, 1);
    SetCountInMemory(ItemID::Role1_T, 1);
    OpenFirstChapter();
    ReadPurchaseFlags();
    // A chapter set in InitSet replaces the saved progress, up or down, but not beyond
    // ChapterMaxNum. 0 leaves the progress as it is.
    if (InitSet::self && InitSet::self->SetChapterI > 0) {
        Items().SetItemCount(ItemID::GameLevel, std::min(InitSet::self->SetChapterI, Data::ChapterMaxNum));
    }
    // Must follow the item changes above: ReadRole asks for each role's count and level to choose
    // its default hit points.
    ReadRoleProperty();
    ReadChapterStars();
}

void GameDataSave::SetClearAllData() {
    if (!InitSet::self || !InitSet::self->beClearAllData) {
        return;
    }
    // Covers ids 0 to 99. An item with a higher id would keep its count and level.
    for (int itemId = 0; itemId < kWipedItemCount; ++itemId) {
        if (LItem* item = Items().GetItem(itemId)) {
            item->SetCount(0);
            item->SetLevel(1);
        }
    }
    // The sweep has emptied these items as well, so the starting stock is put back: full energy,
    // the first chapter, and the first tank and plane. EnargyMgr must already exist.
    SetCountInMemory(ItemID::Physical, EnargyMgr::self->MAX_NUM);
    for (const int itemId : {ItemID::GameLevel, ItemID::Role1_T, ItemID::Role1_P}) {
        SetCountInMemory(itemId, 1);
    }
    for (const char* key : {"saveGetLoginRewardNum", "saveGetLoginRewardDay", "beBuyVip1", "beBuyVip2", "beBuyGiftCJ",
                            "beBuyGiftZqLW", "beBuyGiftWD"}) {
        LPlayerUtils::Save(key, 0);
    }
    ClearChapterStars();
    ClearRoleProperty();
}

bool GameDataSave::BeHas(RoleType roleType, int roleI) {
    return BeHas(ItemID::GetRoleItemID(roleType, roleI));
}

bool GameDataSave::BeHas(int itemId) {
    return Items().CountOf(itemId) > 0;
}

// The item is added first. UpdateLvRoleHp then sets and stores the hit points, with `false` to
// leave out the level-up animation, and the open panels are redrawn last.
void GameDataSave::BuyRole(RoleType roleType, int roleI) {
    BuyItem(ItemID::GetRoleItemID(roleType, roleI));
    Data::self->UpdateLvRoleHp(roleType, roleI, false);
    Data::self->ShowUpdateUI();
}

void GameDataSave::BuyItem(int itemId) {
    Items().AddItem(itemId, 1);
}

int GameDataSave::GetLevel(RoleType roleType, int roleI) {
    const LItem* item = Items().GetItem(ItemID::GetRoleItemID(roleType, roleI));
    // A role without an item counts as level 1, so hit points can still be worked out for it.
    return item ? item->Level() : 1;
}

bool GameDataSave::AddLevel(RoleType roleType, int roleI) {
    Items().UpgradeItem(ItemID::GetRoleItemID(roleType, roleI), 1);
    // Read again after the upgrade, so the answer reflects the level actually reached.
    return GetLevel(roleType, roleI) >= RoleCostData::self->MaxLevel;
}

void GameDataSave::AddMaxLevel(RoleType roleType, int roleI) {
    Items().UpgradeItemTo(ItemID::GetRoleItemID(roleType, roleI), RoleCostData::self->MaxLevel);
}

int GameDataSave::GetPassChapterI() {
    if (!Items().GetItem(ItemID::GameLevel)) {
        WDebug::WLogError("获取最大关卡为空");
        return 1;
    }
    OpenFirstChapter();
    // A count of 1 means that only chapter 0 is open and gives -1. A count of 5 means that
    // chapters 0 to 4 are open and gives 3.
    return Items().CountOf(ItemID::GameLevel) - kCounterAbovePassedIndex;
}

// Progress is only ever added to. With `addTo` and num 5, a count of 3 gains 2 and a count of 7
// stays. Without `addTo`, num is not used and one chapter opens. A demo changes nothing.
void GameDataSave::AddPassChapterI(int num, bool addTo) {
    if (InitSet::self && InitSet::self->isDemo) {
        return;
    }
    const int open = Items().CountOf(ItemID::GameLevel);
    const int wanted = addTo ? std::min(num, Data::ChapterMaxNum) : open + 1;
    if (open < wanted) {
        Items().AddItem(ItemID::GameLevel, wanted - open);
    }
    // Opening one more at the limit goes one too far for a moment, and this brings it back to
    // ChapterMaxNum.
    if (Items().CountOf(ItemID::GameLevel) > Data::ChapterMaxNum) {
        Items().SetItemCount(ItemID::GameLevel, Data::ChapterMaxNum);
    }
}

void GameDataSave::ReadRoleProperty() {
    ForEachRole(ReadRole);
}

// Writes all tanks and planes, even when only one has changed.
void GameDataSave::SaveRoleProperty() {
    ForEachRole(SaveRole);
}

void GameDataSave::InitRoleHp(RoleType roleType, int roleI) {
    MakeWhole(roleType, roleI, 1);
}

void GameDataSave::ClearRoleProperty() {
    ForEachRole([](RoleType roleType, int roleI) { MakeWhole(roleType, roleI, GetLevel(roleType, roleI)); });
}

void GameDataSave::ReadChapterStars() {
    for (int i = 0; i < Data::ChapterMaxNum; ++i) {
        Data::self->chapterStars[i] = LPlayerUtils::GetInt(StarsKey(i));
    }
}

void GameDataSave::SaveChapterStars() {
    for (int i = 0; i < Data::ChapterMaxNum; ++i) {
        LPlayerUtils::Save(StarsKey(i), Data::self->chapterStars[i]);
    }
}

void GameDataSave::ClearChapterStars() {
    // The zeros are stored at once, or ReadChapterStars would bring the old stars back later in
    // the same load.
    std::ranges::fill(Data::self->chapterStars, 0);
    SaveChapterStars();
}
