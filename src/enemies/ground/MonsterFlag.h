#pragma once

#include "enemies/base/Enemy.h"

/// A member of a flag squad. The others follow the captain, unhurt, until it is gone.
class MonsterFlag : public Enemy {
public:
    bool isMainFlgMonster = false;  // the captain

    Ref<MonsterFlag> captain;  // of a follower
    int curFlagNum = 0;
    bool isDissolve = false;  // of a captain: the squad has broken up

    /// The captain itself, or a follower whose squad has broken up.
    bool IsFree() const;

    /// A follower's flag is lowered once it is free.
    void SetFlagShown(Animator& animator) const;

    bool GetIsCanBeAdsorption(Ref<Tornado> holder) override;
    bool CreateBubble() override;

protected:
    void SubOnEnable() override;
    void SubDisable() override;
    void SetHurtTypeBuff(HurtType hurtType, Vec3 force, float debuffTm) override;

private:
    /// Whether a capture may be tried. A captain's squad breaks up at the try.
    bool MayBeCaptured();
};
