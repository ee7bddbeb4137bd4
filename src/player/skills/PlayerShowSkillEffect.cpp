/*
 * Spawns sets of effects around the caster or a body, some at once and others later. Enabling
 * starts each set's countdown and spawns the sets without a delay; Update runs the countdowns and
 * spawns a set when its own is up. Both go through Show, which gets the origin from OriginOf and
 * the point and rotation from inherited helpers.
 */
#include "engine/reflect/Register.h"
#include "player/skills/SkillEffectPlacer.h"
#include "player/tank/Player.h"
#include "player/weapons/Combat.h"

/// Places each set of its effects after that set's own delay.
class PlayerShowSkillEffect : public SkillEffectPlacer {
public:
    /// The effects of one place and moment.
    struct Spawn : Place {
        List<Ref<Object>> Objs;
        float delayTime = 0;
        bool IsFollowBodyTF = false;  // CreatPoint::Self is BodyTF, not the caster
        Ref<Object> BodyTF;           // the tank's body unless given
        float curDelayTime = 0;
    };

    List<Spawn> spawns;
    Ref<Object> openEffect;  // shown along with this

private:
    void OnEnable() override;
    void Update() override;

    Object& OriginOf(const Spawn& spawn) const;
    void Show(const Spawn& spawn) const;
};

REGISTER(PlayerShowSkillEffect::Spawn, SkillEffectPlacer::Place, FIELDS(Objs, delayTime, IsFollowBodyTF, BodyTF));
REGISTER(PlayerShowSkillEffect, Component, FIELDS(spawns, openEffect));

void PlayerShowSkillEffect::OnEnable() {
    for (Spawn& spawn : spawns) {
        // The countdown uses up this copy, so delayTime stays whole for the next time the object
        // is enabled.
        spawn.curDelayTime = spawn.delayTime;
        if (spawn.delayTime <= 0) {
            Show(spawn);
        }
    }
    if (openEffect) {
        openEffect->Show();
    }
}

void PlayerShowSkillEffect::Update() {
    for (Spawn& spawn : spawns) {
        if (Combat::CountDown(spawn.curDelayTime)) {
            Show(spawn);
        }
    }
}

Object& PlayerShowSkillEffect::OriginOf(const Spawn& spawn) const {
    if (!spawn.IsFollowBodyTF) {
        return Caster();
    }
    // The fallback needs a live Player::self.
    return spawn.BodyTF ? *spawn.BodyTF : *Player::self->MyTFBody;
}

void PlayerShowSkillEffect::Show(const Spawn& spawn) const {
    // The whole set shares one point, worked out only now, so a delayed set goes by where its
    // origin is at that moment.
    const Vec3 point = PointOf(spawn, OriginOf(spawn), Owner().WorldScale().x);
    for (const Ref<Object>& effect : spawn.Objs) {
        Combat::Spawn(effect, point, RotationOf(spawn));
    }
}
