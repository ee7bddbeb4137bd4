#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "flow/chapters/ChapterContrl.h"

class Button;
class SpriteNumber;

/// How far the player is from a chapter. The values index its pictures.
enum class ChapterLock { Locked, Next, Passed };

/// One chapter's button on the map.
class ChapterItem : public Component {
public:
    Ref<Button> btn;
    List<Ref<Object>> starsTF;  // from left to right
    Ref<SpriteNumber> chapterNum;

    /// The chapter after the last one passed; there always is one.
    static int NextChapterI();
    static Sprite getChapterImgType(ChapterTargetType type, ChapterLock lockType);

    void setChapterI(int chapterI);
    void showChapter(int chapterI, ChapterTargetType type, ChapterLock lockType);
    void BtnChapterInto(int index);
};
