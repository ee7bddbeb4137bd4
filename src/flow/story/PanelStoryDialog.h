#pragma once

#include "flow/story/StoryDialogMgr.h"
#include "framework/ui/Panel.h"

class DoDialogAni;

/// A speaker's figure and his text.
struct DialogTF {
    Ref<Object> dialogRole;
    Ref<DoDialogAni> dialogText;
};

/// Plays a scene of the story, line by line, while the game is paused.
class PanelStoryDialog : public Panel<PanelStoryDialog> {
public:
    /// Answers whether a scene was due. The chapter counts from 0.
    static bool OpenPanel(int chapterI, DialogPath dialogPath);

    /// Paints the panel and the figures of those who speak in the scene that opens that chapter, if it is still to be
    /// seen, so that neither is painted as its first line shows. The chapter counts from 0, the endless run is -1.
    /// Later scenes paint theirs as they show: what was painted so long before would have been let go.
    static void ReadySpeakers(int chapterI);

    /// Finishes the line's typing, or else moves on.
    void BtnTouch();

private:
    friend Registration<PanelStoryDialog>;

    void OnLoaded(const Json& source) override;
    bool PausesGame() const override { return true; }
    void BtnBack() override { BtnTouch(); }
    void Update() override;

    void Play(StroyDialog& scene);
    void ShowNextDialogIndex();
    Routine MoveOnAfter(float seconds);
    void SetDialogEnd();

    List<DialogTF> dialogDetailsTF;  // by DialogRole

    StroyDialog stroyDialog;
    int dialogListIndex = -1;
    Ref<DoDialogAni> typist;  // of the line that is shown
};
