#pragma once

#include "flow/teach/TeachEnum.h"
#include "framework/ui/Panel.h"

class DoDialogAni;
class Image;
class Text;
struct TeachControl;

/// The overlay that shows a step of the tutorial. It also lends its finger to other screens.
class PanelTeach : public Panel<PanelTeach> {
public:
    TeachEnum teachEnum = TeachEnum::Teach_Null;

    /// Answers whether the step is shown. The chapter counts from 0.
    static bool OpenPanel(TeachEnum step, Ref<Object> teachBtn, int chapterI);

    /// Ends that step if it is the one shown, and starts whatever follows it.
    static void SetEndTeach(TeachEnum step);

    /// Takes away whichever step is shown, with nothing to follow.
    static void Dismiss();

    /// Puts the finger on `parent` without any step, or takes it back.
    static void SetFreeTeach(Ref<Object> parent, Vec3 pos, bool show, TeachFingerDic fingerdic);

    /// Puts the finger without any step on the corner of a button that its hand comes from, so that the hand stays
    /// off the button's label.
    static void PointBeside(Ref<Object> button, TeachFingerDic fingerdic);

    /// Whether the move lesson is shown while the player does not steer: the first chapter holds still until he does,
    /// as nothing comes before he drives on.
    static bool WaitsToBeSteered();

    /// Clears the view while the player steers in the move lesson.
    void SetPointTeachBtn(bool bePoint, TeachEnum step);

    /// The button that the step has lifted above the dim, if any.
    Ref<Object> LiftedButton() const { return lifted.button; }

private:
    friend Registration<PanelTeach>;

    /// A button, and where it came from.
    struct Lifted {
        Ref<Object> button;
        Ref<Object> parent;
        int siblingIndex = 0;
        Vec3 place{0};  // under its parent, from its anchor there where it has a rectangle
        Vec3 localScale{1};
    };

    bool TakesBackKey() const override { return false; }
    bool PausesGame() const override { return stopsTime; }
    void Update() override;
    /// Where the lifted button lies under its own parent now.
    Vec3 HomePosition() const;
    void LateUpdate() override;

    bool SetTeachEnum(TeachEnum step, int chapterI, Ref<Object> teachBtn);
    void ShowWords(const TeachControl& row);
    void FitTips();
    void Lift(Object& button, const TeachControl& row);
    Routine EndInTime(float seconds);
    Routine IgnoreTaps(float seconds);
    void setHideTeach();

    void BtnTeach();
    void SetDrag();
    void SetEndDrag() { SetDrag(); }

    Object& Finger();
    void PlaceFinger(Ref<Object> parent, Vec3 position);
    void ShowFinger(TeachFingerDic direction, bool isLit);

    Ref<Image> teachBG;
    Ref<Object> teachParent;  // above the dim
    Ref<Object> teachRole1TX;
    Ref<Object> teachRole2TX;
    Ref<DoDialogAni> teachDialog1;
    Ref<DoDialogAni> teachDialog2;
    Ref<Object> teachDialogOrvoTF;
    Ref<Object> teachDialogBimoTF;
    Ref<Text> teachWordOrvoTX;
    Ref<Text> teachWordBimoTX;
    Ref<Object> btnTeackTF;  // takes the taps of a timed step
    Ref<Object> teachFingerFlyTF;
    Ref<Object> fingerTemplate;

    Ref<Object> teachFingerTX;
    Lifted lifted;
    Vec2 tipHome{0};  // where the step puts its words, at their full size
    bool stopsTime = false;
    bool beClickDelay = false;
};
