#include "engine/reflect/Register.h"
#include "player/skills/TankSkill.h"

/// The show of a boss's big attack. Unlike the tank's own, it leaves the player in control.
class TankBossSkill : public SkillShow {};

REGISTER(TankBossSkill, SkillShow);
