#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// The moment that a scene belongs to.
enum class DialogPath {
    Path_Null,
    Path_ChapterStart,
    Path_ChapterEnd,
    Path_WqProvocation,
    Path_FlySky,
    Path_WqEscape,
    Path_WqAppear,
    Path_FlyMoveTeach,
    Path_EndLessStart
};

/// A speaker, and the index of his slot on the panel.
enum class DialogRole { Role_Qv, Role_Bwe, Role_Vyr, Role_VRK, Role_GTDW, Role_Wq, Role_DDZ, Role_Virus };

/// One line of a scene.
struct DialogDetails {
    DialogRole roleType = DialogRole::Role_Qv;
    std::string dialogTx;
    float delaytime = 5;  // seconds until it moves on by itself
    AudioClip dialogAudioClip;
};

/// One scene of the story.
struct StroyDialog {
    int chapterI = 0;  // from 1; 0 is the endless run
    DialogPath dialogPath = DialogPath::Path_Null;
    List<DialogDetails> dialogList;
    bool BeShowAgain = false;

    bool beShow = false;  // played in this run
    bool isSeen = false;  // for good; stored under the row's index
};

/// The table of story scenes, and which of them have been seen.
class StoryDialogMgr : public Component {
public:
    static inline Ref<StoryDialogMgr> self;

    List<StroyDialog> storyDialog;

    /// The scene that is due, or null. Here and below, chapters count from 0.
    StroyDialog* beShowDialog(int chapterI, DialogPath dialogPath);

    /// Forgets which scenes have played in this run.
    void SetInit();

    /// Stores the chapter's scenes that have played as seen.
    void SetShowDialogFlag(int chapterI);
    void GetDialogFlag();
    void SaveDialogFlag();

private:
    void OnCreate() override { self = this; }
    void Start() override;
};
