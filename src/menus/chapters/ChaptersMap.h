#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class ChapterItem;
class RectTransform;

/// The map of the chapters, with a button for each. It turns by pages of five.
class ChaptersMap : public Component {
public:
    Ref<RectTransform> viewPort;
    Ref<RectTransform> chaptersTF;  // what scrolls
    Ref<Object> chapters;           // its grandchildren are the buttons, in order
    Ref<Object> selectPointTF;      // marks the next chapter to play
    Ref<Object> btnLeft;
    Ref<Object> btnRight;

    /// Numbers the buttons, before the map is first shown. Later calls do nothing.
    void InitChapters();

    void BtnLeft() { chapersMapMoveTo(viewWidth); }
    void BtnRight() { chapersMapMoveTo(-viewWidth); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void showChapterMapInit();
    void showChapterItems();
    void adjustChaptersMap();
    void chapersMapMoveTo(float offset);

    List<Ref<ChapterItem>> chapterItem;
    Vec2 initChaptersMapPos{0};
    float viewWidth = 0;
    Tween scroll;
};
