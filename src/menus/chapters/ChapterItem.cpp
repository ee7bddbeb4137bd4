/*
 * Dresses a chapter button with its picture, number and stars, and opens the chapter's goal when
 * it is pressed. Chapter indexes count from zero throughout; only the displayed number counts from
 * one. The map numbers each button once and then refreshes its look whenever the map is enabled.
 */
#include "menus/chapters/ChapterItem.h"

#include <array>

#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/boot/InitSet.h"
#include "framework/ui/ClickRouter.h"
#include "framework/widgets/SpriteNumber.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "state/Data.h"
#include "state/GameDataSave.h"

REGISTER(ChapterItem, Component, FIELDS(btn, starsTF, chapterNum), CALLS(BtnChapterInto));

namespace {

/// The middle star is lit first.
constexpr std::array kStarOrder{1, 0, 2};

}  // namespace

int ChapterItem::NextChapterI() {
    return GameDataSave::GetPassChapterI() + 1;
}

Sprite ChapterItem::getChapterImgType(ChapterTargetType type, ChapterLock lockType) {
    const List<ChapterBtnType>& looks = PanelSelectChapter::self->chapterImgType;
    const auto look = std::ranges::find(looks, type, &ChapterBtnType::targetType);
    // An unlisted type falls back to the first look's first picture, whatever the lock state, so
    // the list must not be empty.
    return look == looks.end() ? looks[0].chapterImg[0] : look->chapterImg[static_cast<int>(lockType)];
}

void ChapterItem::setChapterI(int chapterI) {
    // This adds a listener and removes none, so a second call on the same button would make one
    // press act twice.
    btn->onClick.AddListener(Guarded([this, chapterI] { BtnChapterInto(chapterI); }));
}

void ChapterItem::showChapter(int chapterI, ChapterTargetType type, ChapterLock lockType) {
    btn->Get<Image>()->sprite = getChapterImgType(type, lockType);
    chapterNum->setNumber(chapterI + 1);
    for (int earned = 0; earned < std::ssize(kStarOrder); ++earned) {
        // Two stars light positions 1 and 0 and leave 2 dark.
        starsTF[kStarOrder[earned]]->SetActive(Data::self->chapterStars[chapterI] > earned);
    }
}

void ChapterItem::BtnChapterInto(int index) {
    // A press on a chapter beyond the next one is dropped without a sound, unless passAllChapter
    // opens them.
    if (index <= NextChapterI() || (InitSet::self && InitSet::self->passAllChapter)) {
        PlayClickSound();
        PanelSelectChapter::ShowGoalOf(index);
    }
}
