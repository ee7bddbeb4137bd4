#pragma once

#include <string>

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "state/items/ItemID.h"

enum class ChapterBossEnum;

/// The icons and names that many screens share, and the roles that the garage pushes.
class Constant : public Component {
public:
    /// The role that is pushed while `chapterI` chapters are open.
    struct PushRole {
        int chapterI = 0;
        RoleType roleType = RoleType::T_Tank;
        int roleI = 0;  // counted from 1
    };

    static inline Ref<Constant> self;

    List<Sprite> gameObjImgs;  // of the items 1, 2, 3, 30, 31, 33, 34, 32 and 35
    List<Sprite> starLvImg;
    List<Sprite> tankDebrisImg;  // by role index
    List<Sprite> planeDebrisImg;
    List<PushRole> pushRole;
    List<std::string> BossName;

    // What has no icon of its own gets the diamond's.
    Sprite getItemImg(PayTypeEnum type) const;
    Sprite getItemImg(int itemID) const;

    Sprite DebrisImgOf(RoleType roleType, int roleI) const {
        return (roleType == RoleType::T_Tank ? tankDebrisImg : planeDebrisImg)[roleI];
    }

    /// The name of a price's currency.
    static std::string getObjStr(int type);

    /// The role to push, counted from 1; -1 for none.
    int GetPushRole(RoleType roleType, int chapterI) const;

    std::string GetBossName(ChapterBossEnum bossEnum) const;

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override { self = this; }
};
