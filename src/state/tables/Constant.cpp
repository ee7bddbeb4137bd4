/*
 * Finds shared icons and names by their position in lists, and chooses the role to push. OnLoaded
 * compares the list lengths with the tables and role counts that the lookups index by. Item icons,
 * currency names and boss names fall back on entry 0, so those lists must not be empty.
 */
#include "state/tables/Constant.h"

#include "engine/reflect/Register.h"
#include "services/sdk/TarvelManager.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"
#include "state/tables/RoleCostData.h"

RECORD(Constant::PushRole, FIELDS(chapterI, roleType, roleI));
REGISTER(Constant, Component, FIELDS(gameObjImgs, starLvImg, tankDebrisImg, planeDebrisImg, pushRole, BossName),
         STATE(self));

namespace {

constexpr int kNoRole = -1;

/// The item of each of gameObjImgs.
const List<int> kIconItems = {Constants::DIAMOND,      Constants::COIN,         ItemID::Physical,
                              ItemID::SuiPian_RoleT_3, ItemID::SuiPian_RoleT_4, ItemID::SuiPian_RoleP_3,
                              ItemID::SuiPian_RoleP_4, ItemID::SuiPian_RoleT_5, ItemID::SuiPian_RoleP_5};

/// By PayTypeEnum.
const List<const char*> kCurrencyNames = {"金币",       "钻石",     "金币",       "元",
                                          "工程车碎片", "机甲碎片", "玩具机碎片", "星际碎片"};

}  // namespace

void Constant::OnLoaded(const Json& source) {
    if (gameObjImgs.Count() != kIconItems.Count() || tankDebrisImg.Count() != Data::MaxPlayer ||
        planeDebrisImg.Count() != Data::MaxFollowC || BossName.empty()) {
        source.Fail("there must be an icon for each currency, a fragment icon for each role, and a boss name");
    }
    for (const PushRole& offer : pushRole) {
        // Role numbers start at 1 here, so 0 is refused and the role count itself is allowed.
        if (offer.roleI < 1 || offer.roleI > Data::RoleCount(offer.roleType)) {
            source.Fail(fmt::format("there is no role number {}: pushRole counts from 1", offer.roleI));
        }
    }
}

Sprite Constant::getItemImg(PayTypeEnum type) const {
    return getItemImg(type == PayTypeEnum::Enargy ? ItemID::Physical : ItemID::GetPayTypeItemId(type));
}

Sprite Constant::getItemImg(int itemID) const {
    // The position in kIconItems picks the icon: COIN stands second and gives gameObjImgs[1]. An
    // item that is not listed has a negative index, which std::max turns into 0.
    return gameObjImgs[std::max(kIconItems.IndexOf(itemID), 0)];
}

std::string Constant::getObjStr(int type) {
    return kCurrencyNames[kCurrencyNames.HasIndex(type) ? type : 0];
}

// Until the player has the crossover role, that role is the only candidate and the pushRole list
// is not read. Enough fragments push it even while bePopRole is off. Its index counts from 0,
// hence the + 1.
int Constant::GetPushRole(RoleType roleType, int chapterI) const {
    const bool isPushing = TarvelManager::GetInstance().bePopRole;
    const int crossoverI = roleType == RoleType::T_Tank ? Data::XunKaiSaiCheID : Data::XunKaiFeiJiID;
    if (!GameDataSave::BeHas(roleType, crossoverI)) {
        const RoleCost& cost = RoleCostData::self->CostOf(roleType, crossoverI);
        const bool hasFragments =
            LItemManager::Instance().CountOf(static_cast<int>(cost.debrisType)) >= cost.costDedirsNum;
        return hasFragments || isPushing ? crossoverI + 1 : kNoRole;
    }
    // Once the crossover role is owned, an offer needs bePopRole and its exact chapter; the first
    // matching row wins.
    for (const PushRole& offer : pushRole) {
        if (isPushing && offer.chapterI == chapterI && offer.roleType == roleType) {
            return offer.roleI;
        }
    }
    return kNoRole;
}

std::string Constant::GetBossName(ChapterBossEnum bossEnum) const {
    const int index = static_cast<int>(bossEnum);
    // HasIndex comes first, because the list may only be indexed once the position is known to
    // exist.
    return BossName[BossName.HasIndex(index) && !BossName[index].empty() ? index : 0];
}
