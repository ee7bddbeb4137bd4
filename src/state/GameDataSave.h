#pragma once

#include "state/RoleType.h"

/// The player's progress, in terms of the item store and the scrambled store. Every change is stored at once.
class GameDataSave {
public:
    /// Loads the saved game: when the main menu starts, or a level without it.
    static void ReadGameData();

    /// The developer's wipe; it does nothing unless InitSet asks for it.
    static void SetClearAllData();

    static bool BeHas(RoleType roleType, int roleI);
    static bool BeHas(int itemId);
    static bool BeHasRole(int roleID) { return BeHas(roleID); }
    static void BuyRole(RoleType roleType, int roleI);
    static void BuyItem(int itemId);

    static int GetLevel(RoleType roleType, int roleI);

    /// Answers whether the role is now at the highest level.
    static bool AddLevel(RoleType roleType, int roleI);
    static void AddMaxLevel(RoleType roleType, int roleI);

    /// The index of the highest passed chapter; -1 in a new game.
    static int GetPassChapterI();

    /// Opens one more chapter or, with `addTo`, as many as make `num`.
    static void AddPassChapterI(int num, bool addTo);

    // The hit points of all roles, as Data holds them
    static void ReadRoleProperty();
    static void SaveRoleProperty();
    static void InitRoleHp(RoleType roleType, int roleI);
    static void ClearRoleProperty();

    // Data::chapterStars
    static void ReadChapterStars();
    static void SaveChapterStars();
    static void ClearChapterStars();
};
