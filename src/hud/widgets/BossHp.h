#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "flow/chapters/ChapterContrl.h"

class Image;
class SpriteNumber;
class Text;

/// A boss's hit points as a stack of bars: the top one shrinks over a full one of the next colour.
class BossHp : public Component {
public:
    Ref<Image> bossName;
    Ref<Image> bossHead;
    List<Sprite> nameImg;  // both by ChapterBossEnum
    List<Sprite> headImg;
    Ref<Text> hpB;  // the percentage of the whole
    Ref<Image> hpTop;
    Ref<Image> hpBottom;
    List<Sprite> hpImgs;
    Ref<Object> hpNum;  // holds the count of bars
    Ref<SpriteNumber> hpLanNums;

    /// `MaxHp` is what one bar stands for. A living boss shows the bar, and a dead one hides it.
    void showBossHp(int hp, int MaxHp, int AllMaxHp, ChapterBossEnum bossEnum);

    /// The picture of a bar, counted from 1 at the bottom of the stack.
    Sprite getHpSprite(int nums) const;

private:
    void OnLoaded(const Json& source) override;

    void ShowBoss(ChapterBossEnum bossEnum);
    void ShowBars(int bars, int rat, bool isUnhurt);

    int _lannums = 0;  // the count of bars at the last report
};
