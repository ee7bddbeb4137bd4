#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// The selected chapter's goal in words, and the kinds of reward that it gives.
class LevelTarget : public Component {
public:
    Ref<Text> targetTX;
    Ref<Object> rewardCoinsTF;
    Ref<Object> rewardDiamondTF;
    Ref<Image> emblem;  // the chapter's picture from the map

    void showDetials();

private:
    void showLevelTarget();
    void showChapterReward();
};
