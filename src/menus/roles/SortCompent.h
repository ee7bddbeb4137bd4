#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "state/RoleType.h"

class Image;
class RolePortrait;
class SpriteNumber;
class Text;

/// A role's name plate: its name, rank and level, and its fight power, which counts to each new value.
class SortCompent : public Component {
public:
    Ref<Text> sortNameUI;
    Ref<Text> roleLvTX;
    List<Color> textColor;  // the outline of both texts, by rank

    // These may be left out.
    Ref<RolePortrait> portrait;
    Ref<Image> starLvImg;
    Ref<SpriteNumber> fightNum;
    Ref<Object> fightUpAni;    // shown when the power has risen
    Ref<Object> fightLineAni;  // shown for a moment at each refresh

    void showSort(RoleType roleType, int roleI);

private:
    friend Registration<SortCompent>;

    void OnCreate() override;
    void Update() override;

    void CountTo(int power);
    void Pulse(int stage);

    int lastfightnum = 0;  // the value shown
    int nextfightnum = 0;
    int disfightnum = 0;  // the step of one frame
    bool showfightani = false;
    Tween tweenfightani;
};
