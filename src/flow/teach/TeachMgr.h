#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "flow/teach/TeachEnum.h"

/// What ends a step. Only Limit_Time is the overlay's own business.
enum class TeachLimit { Click_Btn, Click_Scene, Limit_Time };

/// Who says a step's text: in a plain box, or typed out beside the speaker.
enum class TeachDialogEnum { Dialog_Null, Dialog_Nomal_Orvo, Dialog_Role1, Dialog_Role2, Dialog_Nomal_Bimo };

/// A row of the tutorial's table.
struct TeachControl {
    static constexpr int kAny = -1;

    TeachEnum teachEnum = TeachEnum::Teach_Null;
    int teachChaperI = kAny;  // from 1
    int teachMaxTime = 1;     // how often it may be shown, or kAny
    TeachLimit teachLimit = TeachLimit::Click_Btn;
    std::string teachWord;
    bool beTeachBtn = false;  // lifts the caller's button above the dim
    bool beTeachFinger = false;
    bool beStopTime = false;
    float limitTime = 0;
    float clickDelayTime = 0;
    TeachFingerDic fingerDic = TeachFingerDic::F_LeftDown;
    Vec2 fingerPos{0};  // from the lifted button, so that it suits every shape of screen
    bool beFingerLight = true;
    TeachDialogEnum dialogEnum = TeachDialogEnum::Dialog_Null;
    Vec2 dialogPos{0};
    bool bePlayAudio = false;
    AudioClip audioClip_teach;

    bool IsTimed() const { return teachLimit == TeachLimit::Limit_Time && limitTime > 0; }
};

/// The table of tutorial steps, and how often each has been shown.
class TeachMgr : public Component {
public:
    /// The count of a step that is over for good.
    static constexpr int kFinished = -2;

    static inline Ref<TeachMgr> self;

    List<TeachControl> teachControl;

    /// The row that is due in that chapter, which counts from 1, or null.
    static const TeachControl* CheckTeach(TeachEnum step, int chapterI);
    static bool CheckTeachOver(TeachEnum step);
    static int getTeachTimes(TeachEnum step) { return saveTeachItemTimes.at(static_cast<std::size_t>(step)); }

    /// Adds to the step's count, or sets it to kFinished, and stores all counts.
    static void setTeachTimes(TeachEnum step, int timenum);

    /// Counts a showing, once for each of the step's rows.
    static void CountShowing(TeachEnum step);
    static void GetTeachItemTimes();
    static void SaveTeachItemTimes();

private:
    static constexpr std::size_t kStepCount = 20;

    void OnLoaded(const Json& source) override;
    void OnCreate() override { self = this; }

    static inline std::array<int, kStepCount> saveTeachItemTimes{};
};
