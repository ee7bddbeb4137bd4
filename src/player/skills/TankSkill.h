#pragma once

#include "engine/scene/Component.h"

/// The show of a big skill: it stays for a set time, and hides all health bars for the first part of that.
class SkillShow : public Component {
public:
    float SkillContinueTm = 0;  // seconds
    float CameraHideTm = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBarsHidden(bool areHidden);

    bool hidesBars = false;
};

/// A skill's show during which the tank takes neither input nor damage.
class TankSkill : public SkillShow {
private:
    void OnEnable() override;
    void OnDisable() override;
};
