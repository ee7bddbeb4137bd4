/*
 * Holds the digit sprites and lays a number out over a row of images. OnLoaded checks the size of
 * each set, and the lookups rely on that check. SpriteNumber reaches the one instance through
 * `self`, which OnCreate sets.
 */
#include "framework/widgets/SpriterNumberMgr.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"

REGISTER(SpriterNumberMgr, Component,
         FIELDS(YellowNumSprites, RedNumSprites, WhiteNumSprites, GreenNumSprites, CoinsNumSprites, RMBNumSprites,
                LevelNumSprites, LvNumSprites, HurtNumSprites, PowerNumSprites, RMB_YellowNumSprites, HeartNumSprites,
                BossHpNumSprites, WaveNumSprites, HitNumSprites, TargetNumSprites, ChapterNumSprites, RMBBlueSprites,
                DistanceSprites, EndLessWaveSprites, EndLessWave1Sprites),
         STATE(self));

namespace {

using Mgr = SpriterNumberMgr;

constexpr int kDigitCount = 10;

/// In the order of UiMgr::NumSpriteEnum.
const List<Mgr::Digits Mgr::*> kSets = {
    &Mgr::YellowNumSprites,    &Mgr::RedNumSprites,   &Mgr::WhiteNumSprites,      &Mgr::GreenNumSprites,
    &Mgr::CoinsNumSprites,     &Mgr::RMBNumSprites,   &Mgr::LevelNumSprites,      &Mgr::LvNumSprites,
    &Mgr::HurtNumSprites,      &Mgr::PowerNumSprites, &Mgr::RMB_YellowNumSprites, &Mgr::HeartNumSprites,
    &Mgr::BossHpNumSprites,    &Mgr::WaveNumSprites,  &Mgr::HitNumSprites,        &Mgr::TargetNumSprites,
    &Mgr::ChapterNumSprites,   &Mgr::RMBBlueSprites,  &Mgr::DistanceSprites,      &Mgr::EndLessWaveSprites,
    &Mgr::EndLessWave1Sprites,
};

}  // namespace

void SpriterNumberMgr::OnLoaded(const Json& source) {
    for (const UiMgr::NumSpriteEnum set : EnumValues<UiMgr::NumSpriteEnum>()) {
        // The enum's value is the index into `kSets`, so a new enum value needs its entry at the
        // same position there. This lookup has no range check.
        if ((this->*kSets[static_cast<int>(set)]).Count() != kDigitCount) {
            source.Fail(fmt::format("the set {} needs {} digits", NameOf(set), kDigitCount));
        }
    }
}

void SpriterNumberMgr::OnCreate() {
    self = this;
    // `self` is set once, so the object has to outlive a change of scene.
    Owner().KeepAcrossScenes();
}

void SpriterNumberMgr::SetImageNumber(int number, const List<Ref<Image>>& images, UiMgr::NumSpriteEnum numSpriteEnum,
                                      bool isCell, bool /*isShowZero*/) const {
    const std::string digits = std::to_string(std::max(number, 0));
    for (int i = 0; i < images.Count(); ++i) {
        // With 42 and four images, images 0 and 1 get 4 and 2, and the other two are hidden. With
        // 123 and two images, only 1 and 2 appear.
        const bool hasDigit = i < std::ssize(digits);
        if (hasDigit) {
            // Digits lie in a row in the character set, so '7' - '0' gives 7. A hidden image keeps
            // its old sprite.
            images[i]->sprite = GetnumberSprite(numSpriteEnum, digits[i] - '0');
        }
        Object& own = images[i]->Owner();
        (isCell ? *own.Parent() : own).SetActive(hasDigit);
    }
}

Sprite SpriterNumberMgr::GetnumberSprite(UiMgr::NumSpriteEnum numSpriteType, int i) const {
    const int set = static_cast<int>(numSpriteType);
    // Only the set is checked; `i` must be 0 to 9.
    return kSets.HasIndex(set) ? (this->*kSets[set])[i] : CoinsNumSprites[i];
}
