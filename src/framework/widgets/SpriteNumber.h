#pragma once

#include "framework/ui/UiMgr.h"

class Image;

/// A number drawn with digit sprites, one on each child, from the left. Digits that find no child are cut off.
class SpriteNumber : public Component {
public:
    UiMgr::NumSpriteEnum color = UiMgr::NumSpriteEnum::Yellow;
    bool beCell = false;  // each child is a frame around its digit's image
    bool beShowZero = false;
    int nums = 0;

    void setNumber(int num);
    void setNumber(float num) { setNumber(ToInt(num)); }

private:
    void OnCreate() override;
    void Update() override;

    void Redraw();

    List<Ref<Image>> NumImage;
    int curnums = -1;  // the value last drawn
};
