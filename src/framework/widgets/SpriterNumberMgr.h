#pragma once

#include "framework/ui/UiMgr.h"

class Image;

/// The digit sprites: one set of ten for each UiMgr::NumSpriteEnum.
class SpriterNumberMgr : public Component {
public:
    using Digits = List<Sprite>;

    static inline Ref<SpriterNumberMgr> self;

    Digits YellowNumSprites;
    Digits RedNumSprites;
    Digits WhiteNumSprites;
    Digits GreenNumSprites;
    Digits CoinsNumSprites;
    Digits RMBNumSprites;
    Digits LevelNumSprites;
    Digits LvNumSprites;
    Digits HurtNumSprites;
    Digits PowerNumSprites;
    Digits RMB_YellowNumSprites;
    Digits HeartNumSprites;
    Digits BossHpNumSprites;
    Digits WaveNumSprites;
    Digits HitNumSprites;
    Digits TargetNumSprites;
    Digits ChapterNumSprites;
    Digits RMBBlueSprites;
    Digits DistanceSprites;
    Digits EndLessWaveSprites;
    Digits EndLessWave1Sprites;

    /// Lays the digits into the images from the left, and hides the rest: their own objects, or with `isCell` their
    /// parents. A negative number shows as 0. No number has leading zeros, so `isShowZero` changes nothing.
    void SetImageNumber(int number, const List<Ref<Image>>& images, UiMgr::NumSpriteEnum numSpriteEnum,
                        bool isCell = false, bool isShowZero = false) const;

    /// An unknown set draws as CoinsNum.
    Sprite GetnumberSprite(UiMgr::NumSpriteEnum numSpriteType, int i) const;

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
};
