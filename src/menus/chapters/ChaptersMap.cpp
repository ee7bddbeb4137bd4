/*
 * Lays out the chapter buttons on a strip that scrolls by one view width. InitChapters must run
 * first, as it records the strip's home position, the view width and the buttons that the rest
 * relies on. Enabling jumps to the page of the next chapter and refreshes the buttons; a page
 * press slides the strip. Both ways end in adjustChaptersMap, which corrects the position and
 * updates the arrows, background and marker.
 */
#include "menus/chapters/ChaptersMap.h"

#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/ui/OptionalPart.h"
#include "framework/ui/UiMgr.h"
#include "menus/chapters/ChapterItem.h"

REGISTER(ChaptersMap, Component, FIELDS(viewPort, chaptersTF, chapters, selectPointTF, btnLeft, btnRight),
         CALLS(BtnLeft, BtnRight));

namespace {

constexpr int kChaptersPerPage = 5;
constexpr float kEndTolerance = 20;
constexpr float kScrollSeconds = 0.3f;
constexpr float kBackgroundTurn = 33;  // degrees, from end to end

// With chapter 7 next, 6 is passed, 7 is next and 8 is locked.
ChapterLock LockOf(int chapterI) {
    const int next = ChapterItem::NextChapterI();
    if (chapterI == next) {
        return ChapterLock::Next;
    }
    return chapterI < next ? ChapterLock::Passed : ChapterLock::Locked;
}

}  // namespace

void ChaptersMap::InitChapters() {
    // A repeated run would list the buttons twice, add second click listeners and take a scrolled
    // position for home.
    if (!chapterItem.empty()) {
        return;
    }
    initChaptersMapPos = chaptersTF->AnchoredPosition();
    viewWidth = viewPort->Width();
    for (const Ref<Object>& group : chapters->Children()) {
        for (const Ref<Object>& button : group->Children()) {
            const Ref<ChapterItem> item = button->Get<ChapterItem>();
            // The count before adding is the button's zero-based index, so numbering runs on
            // across the groups.
            item->setChapterI(chapterItem.Count());
            chapterItem.Add(item);
        }
    }
}

void ChaptersMap::OnEnable() {
    // A panel that is looked at outside the game has not been set up.
    if (chapterItem.empty()) {
        return;
    }
    showChapterMapInit();
    showChapterItems();
    SetActiveIfAny(UiMgr::self->mapBackGround, true);
}

void ChaptersMap::OnDisable() {
    scroll.Kill();
    if (UiMgr::self) {
        SetActiveIfAny(UiMgr::self->mapBackGround, false);
    }
}

void ChaptersMap::showChapterMapInit() {
    // Whole division gives the page: chapter 7 is on page 1, so the strip moves left by one view
    // width.
    const int page = ChapterItem::NextChapterI() / kChaptersPerPage;
    chaptersTF->SetAnchoredPosition(initChaptersMapPos - Vec2(static_cast<float>(page) * viewWidth, 0));
    adjustChaptersMap();
}

void ChaptersMap::showChapterItems() {
    for (int i = 0; i < chapterItem.Count(); ++i) {
        // Needs an entry in chaptersCtrl for each button on the map.
        chapterItem[i]->showChapter(i, ChapterMgr::self->chaptersCtrl[i].chapterType, LockOf(i));
    }
}

void ChaptersMap::adjustChaptersMap() {
    const float range = chaptersTF->Width() - viewWidth;
    // The strip moves left as the player goes right, so this distance grows from 0 at the first
    // page.
    float scrolled = initChaptersMapPos.x - chaptersTF->AnchoredPosition().x;
    btnRight->SetActive(scrolled < range - kEndTolerance);
    btnLeft->SetActive(scrolled > kEndTolerance);
    // The last page may be only partly filled. With a strip of 2500 and a view of 1000, page 2
    // asks for 2000 and is pulled back to 1500, where the right arrow is hidden.
    scrolled = scrolled <= kEndTolerance ? 0 : std::min(scrolled, range);
    chaptersTF->SetAnchoredPosition(initChaptersMapPos - Vec2(scrolled, 0));
    if (const Ref<Object> background = UiMgr::self->mapBG) {
        background->SetLocalEulerAngles({0, 0, scrolled / range * kBackgroundTurn});
    }
    selectPointTF->SetPosition(chapterItem[ChapterItem::NextChapterI()]->Owner().Position());
}

void ChaptersMap::chapersMapMoveTo(float offset) {
    // The target is taken from the current position, so a press accepted in mid-scroll would stop
    // the strip between pages.
    if (scroll.IsActive()) {
        return;
    }
    scroll = Tween::MoveAnchored(&chaptersTF->Owner(), chaptersTF->AnchoredPosition() + Vec2(offset, 0), kScrollSeconds)
                 .SetEase(Ease::Linear)
                 .SetRealTime()
                 .OnComplete(Guarded([this] { adjustChaptersMap(); }));
}
