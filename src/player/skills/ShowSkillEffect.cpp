#include "engine/reflect/Register.h"
#include "player/skills/SkillEffectPlacer.h"
#include "player/weapons/Combat.h"
#include "state/Data.h"

/// Places all its effects the moment it is shown.
class ShowSkillEffect : public SkillEffectPlacer {
public:
    /// A template to spawn, or a part of the caster to show.
    struct EffectNeedShow {
        bool isAlreadCreatWithBiont = false;
        Ref<Object> Obj;
        Ref<Object> effectTF;
    };

    /// The effects of one place.
    struct Spawn : Place {
        List<EffectNeedShow> EffectNeedShows;
    };

    List<Spawn> spawns;

private:
    void OnEnable() override;

    void Show(const Spawn& spawn) const;
};

RECORD(ShowSkillEffect::EffectNeedShow, FIELDS(isAlreadCreatWithBiont, Obj, effectTF));
REGISTER(ShowSkillEffect::Spawn, SkillEffectPlacer::Place, FIELDS(EffectNeedShows));
REGISTER(ShowSkillEffect, Component, FIELDS(spawns));

void ShowSkillEffect::OnEnable() {
    for (const Spawn& spawn : spawns) {
        Show(spawn);
    }
}

void ShowSkillEffect::Show(const Spawn& spawn) const {
    const Vec3 point = PointOf(spawn, Caster(), 1);
    const Quat rotation = Data::self->isPlayerTrunX ? Euler(-Caster().EulerAngles()) : RotationOf(spawn);
    for (const EffectNeedShow& effect : spawn.EffectNeedShows) {
        if (!effect.isAlreadCreatWithBiont) {
            Combat::Spawn(effect.Obj, point, rotation);
        } else if (effect.effectTF) {
            effect.effectTF->Show();
        }
    }
}
