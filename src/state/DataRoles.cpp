// Data: the roles' hit points, and which role to show or offer.

#include "flow/boot/GamePlayers.h"
#include "framework/ui/UiMgr.h"
#include "framework/widgets/PanelShowTips.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "services/sdk/TarvelManager.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/tables/RoleCostData.h"

namespace {

/// Every third result screen offers a plane.
constexpr int kPlaneOfferPeriod = 3;

/// The highest role index that passes the test.
template <class Test>
std::optional<int> FindHighest(RoleType roleType, Test test) {
    for (int roleI = Data::RoleCount(roleType) - 1; roleI >= 0; --roleI) {
        if (test(roleI)) {
            return roleI;
        }
    }
    return std::nullopt;
}

template <class Actor>
void KeepHpOf(const Ref<Actor>& actor, RoleType roleType, Data& data) {
    const int roleI = data.RoleInUse(roleType);
    if (actor && actor->id == roleI && GameDataSave::BeHas(roleType, roleI)) {
        data.SaveOf(roleType, roleI).Hp = std::max(actor->curHp, 0);
    }
}

}  // namespace

const Data::PlayerProperty& Data::PropertyOf(RoleType roleType, int roleI) const {
    return (roleType == RoleType::T_Tank ? PlayerPropertys : FollowCPropertys)[roleI];
}

Data::SavePlayer& Data::SaveOf(RoleType roleType, int roleI) {
    return (roleType == RoleType::T_Tank ? _savePlayers : _saveFollowC)[roleI];
}

void Data::UpdateLvRoleHp(RoleType roleType, int roleI, bool beUpLv) {
    SavePlayer& save = SaveOf(roleType, roleI);
    const int level = GameDataSave::GetLevel(roleType, roleI);
    const int maxHp = PropertyOf(roleType, roleI).HpAt(level);
    // A wreck stays one until it is repaired: a level's growth mends nothing, or the wreck would slip past the repair
    // that the goal screen asks for at 0 and start its next fight with a sliver of durability.
    const bool isWreck = save.MaxHp > 0 && save.Hp <= 0;
    if (level == 1) {
        save.Hp = maxHp;
    } else if (!isWreck) {
        save.Hp += maxHp - save.MaxHp;
    }
    save.MaxHp = maxHp;
    GameDataSave::SaveRoleProperty();
    // A tank raised in a level, from its relive panel, shows its new maximum at once and not only once it is back.
    if (roleType == RoleType::T_Tank && Player::self && Player::self->id == roleI && !Player::self->IsShiYong) {
        Player::self->TakeLevel();
    }
    if (beUpLv && level != 1 && UiMgr::self) {
        UiMgr::self->panelShowTips->ShowRoleUpLvAni();
    }
}

void Data::UpdateGamePlayRoleHp() {
    KeepHpOf(Player::self, RoleType::T_Tank, *this);
    KeepHpOf(FollowC::self, RoleType::T_Plane, *this);
    GameDataSave::SaveRoleProperty();
}

int Data::GetRoleILock(RoleType roleType) const {
    for (int roleI = 0; roleI < RoleCount(roleType); ++roleI) {
        if (GameDataSave::BeHas(roleType, roleI)) {
            return roleI;
        }
    }
    return 0;
}

int Data::GetBestRole(RoleType roleType) const {
    return FindHighest(roleType, [&](int roleI) { return GameDataSave::BeHas(roleType, roleI); }).value_or(0);
}

Role Data::getSettlePushRole(int index) const {
    const RoleType roleType = index % kPlaneOfferPeriod != 0 ? RoleType::T_Tank : RoleType::T_Plane;
    return {roleType, TarvelManager::GetInstance().bePopRole ? RoleToPush(roleType) : RoleInUse(roleType)};
}

int Data::RoleToPush(RoleType roleType) const {
    const auto isForSale = [&](int roleI) { return !GameDataSave::BeHas(roleType, roleI); };
    const auto canGrow = [&](int roleI) {
        return GameDataSave::GetLevel(roleType, roleI) < RoleCostData::self->MaxLevel;
    };
    if (const std::optional<int> roleI = FindHighest(roleType, isForSale)) {
        return *roleI;
    }
    return FindHighest(roleType, canGrow).value_or(RoleInUse(roleType));
}

void Data::CreatNewPlane(int id) {
    if (!FollowC::self) {
        return;
    }
    const Object& planeTemplate = *GamePlayers::self->followCs[id];
    const Vec3 position = FollowC::self->Owner().Position();
    FollowC::self->Owner().Destroy();

    const Ref<FollowC> plane = planeTemplate.Copy(position, kNoRotation)->Get<FollowC>();
    plane->BeInvincible = true;
    plane->maxHp = FollowCPropertys[id].HpAt(GameDataSave::GetLevel(RoleType::T_Plane, id));
    plane->curHp = plane->maxHp;
    // A new plane takes up its starting place by itself.
    plane->Owner().SetPosition(position);
    tryLastFollowCI = curFollowCI;
    curFollowCI = id;

    if (GamePanel::self) {
        GamePanel::self->GetSkillCD();
    }
    if (beFlyModel) {
        plane->SetState(FollowC::StateEnum::FlyShoot_Try);
    }
}
