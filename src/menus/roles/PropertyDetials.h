#pragma once

#include "engine/scene/Component.h"
#include "state/RoleType.h"

class Image;
class SortCompent;
class SpriteNumber;
class Text;

/// A role's attack, durability and fight power, now and at the next level. A full bar is the best role at its best.
class PropertyDetials : public Component {
public:
    Ref<SortCompent> sortCompent;

    Ref<Image> nowAttackFill;
    Ref<Text> nowAttackNum;
    Ref<Image> nowWearFill;
    Ref<Text> nowWearNum;
    Ref<SpriteNumber> nowPowerNum;

    Ref<Object> roleNextTF;  // holds the five below
    Ref<Image> nextAttackFill;
    Ref<Text> nextAttackNum;
    Ref<Image> nextWearFill;
    Ref<Text> nextWearNum;
    Ref<SpriteNumber> nextPowerNum;

    Ref<Object> maxLevelTF;  // takes their place at the highest level

    void showDetials(RoleType roleType, int roleI);

private:
    void OnEnable() override;
};
