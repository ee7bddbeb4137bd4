/*
 * Turns a boss's hit points into a count of bars, a fill for the top one and a percentage of the
 * whole. Each report to `showBossHp` redraws everything; only the last count of bars is
 * remembered, so that the number pops when it changes.
 */
#include "hud/widgets/BossHp.h"

#include <cstdint>

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/WDebug.h"
#include "framework/widgets/SpriteNumber.h"

REGISTER(BossHp, Component,
         FIELDS(bossName, bossHead, nameImg, headImg, hpB, hpTop, hpBottom, hpImgs, hpNum, hpLanNums));

namespace {

// Taken from the last enumerator, so a boss added behind it has to be named here instead.
constexpr int kBossCount = static_cast<int>(ChapterBossEnum::Boss_迅铠机甲) + 1;

// The lowest bars have pictures of their own; those above share the rest in turn.
constexpr int kOwnPictures = 3;
constexpr int kSharedPictures = 3;

constexpr int kFull = 100;  // percent
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

void BossHp::OnLoaded(const Json& source) {
    if (nameImg.Count() != kBossCount || headImg.Count() != kBossCount) {
        source.Fail("every boss needs a name and a head");
    }
    if (hpImgs.Count() < kOwnPictures + kSharedPictures) {
        source.Fail("the bars need six pictures");
    }
}

void BossHp::showBossHp(int hp, int MaxHp, int AllMaxHp, ChapterBossEnum bossEnum) {
    if (MaxHp < 1 || AllMaxHp <= 0) {
        WDebug::WLog(fmt::format("Boss属性有误     maxHP = {},      AllMaxHp = {}", MaxHp, AllMaxHp));
        return;
    }
    Owner().SetActive(hp > 0);
    if (hp <= 0) {
        return;
    }
    ShowBoss(bossEnum);

    // With 100 a bar, 250 points make 3 bars with the top at 50%, and 200 make 3 with the top
    // empty.
    const int bars = hp / MaxHp + 1;
    if (std::exchange(_lannums, bars) != bars) {
        // Stops a running pop and restores the scale, so quick changes do not build on a
        // half-grown number.
        Tween::KillAll(hpNum);
        hpNum->SetLocalScale(1);
        Tween::Scale(hpNum, kPopScale, kPopSeconds).SetLoops(2, LoopType::Yoyo);
    }
    // Multiplied in 64 bits, since a large remainder times 100 can overflow an int.
    const int rat = static_cast<int>(std::int64_t{hp % MaxHp} * kFull / MaxHp);
    const int percent = ToInt(static_cast<float>(hp) / static_cast<float>(AllMaxHp) * kFull);
    hpB->SetText(fmt::format("{}%", percent));
    ShowBars(bars, rat, percent == kFull);
}

void BossHp::ShowBoss(ChapterBossEnum bossEnum) {
    bossHead->sprite = headImg[static_cast<int>(bossEnum)];
    bossName->sprite = nameImg[static_cast<int>(bossEnum)];
    bossName->SetNativeSize();
}

void BossHp::ShowBars(int bars, int rat, bool isUnhurt) {
    const float fill = static_cast<float>(rat) / kFull;
    hpTop->Owner().SetActive(bars > 1);
    if (bars == 1) {
        hpLanNums->setNumber(1);
        hpBottom->SetFillAmount(fill);
        return;
    }
    // A total that is a whole number of bars starts with an empty one on top, which does not count.
    hpLanNums->setNumber(isUnhurt && rat == 0 ? bars - 1 : bars);
    hpTop->SetFillAmount(fill);
    hpTop->sprite = getHpSprite(bars);
    hpBottom->SetFillAmount(1);
    hpBottom->sprite = getHpSprite(bars - 1);
}

Sprite BossHp::getHpSprite(int nums) const {
    const int index = nums - 1;
    // Bars 1 to 3 use pictures 0 to 2; bars 4, 5 and 6 use 3, 4 and 5, and bar 7 starts again at
    // 3.
    return hpImgs[index < kOwnPictures ? index : kOwnPictures + index % kSharedPictures];
}
