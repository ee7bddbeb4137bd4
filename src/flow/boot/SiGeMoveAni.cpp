/*
 * Plays one comic page each time its object is shown. MoveAni starts the page's tweens in turn,
 * rests, hides the page and shows the next one; the last page instead sets InitGame's loadState to
 * Ready, which its Update picks up to begin loading. The steps come from a fixed table, the
 * pictures from content, matched by index.
 */
#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "flow/boot/InitGame.h"

/// A page of the opening comic: its pictures come in one by one, and after a rest the next page follows.
class SiGeMoveAni : public Component {
public:
    List<Ref<Object>> MoveObj;
    int curPos = 1;  // which page this is, from 1
    float moveTime = 0.5f;
    float stayTime = 2;
    Ref<Object> nextSiGe;

private:
    enum class Motion { SlideX, SlideY, Grow };

    struct Step {
        Motion motion;
        // The target local x or y for a slide, the target scale for Grow.
        float to;
        Ease ease;
    };

    // One row for each page, at index curPos - 1; a new row also needs the message in OnLoaded
    // changed.
    static inline const List<List<Step>> kPages = {
        {{Motion::SlideX, -150, Ease::OutBack},
         {Motion::SlideY, 120, Ease::OutBack},
         {Motion::Grow, 1, Ease::OutBounce}},
        {{Motion::SlideX, -220, Ease::OutBack},
         {Motion::SlideY, -145, Ease::OutBack},
         {Motion::Grow, 1, Ease::OutQuad}},
        {{Motion::SlideX, -265, Ease::OutQuad}, {Motion::Grow, 1, Ease::OutQuad}},
    };

    void OnLoaded(const Json& source) override {
        // MoveAni indexes both lists unchecked and relies on this. Spare pictures are allowed, but
        // no step moves them.
        if (!kPages.HasIndex(curPos - 1) || MoveObj.Count() < kPages[curPos - 1].Count()) {
            source.Fail("a comic page is number 1, 2 or 3, and has a picture for each of its steps");
        }
    }

    void OnEnable() override { Run(MoveAni()); }

    void OnDisable() override {
        for (const Ref<Object>& picture : MoveObj) {
            // Stops tweens still under way when the page is hidden early, as by a skip.
            Tween::KillAll(picture);
        }
    }

    Tween Move(Ref<Object> picture, const Step& step) const {
        switch (step.motion) {
            case Motion::SlideX:
                return Tween::MoveLocalX(picture, step.to, moveTime);
            case Motion::SlideY:
                return Tween::MoveLocalY(picture, step.to, moveTime);
            default:
                return Tween::Scale(picture, step.to, moveTime);
        }
    }

    Routine MoveAni() {
        const List<Step>& steps = kPages[curPos - 1];
        for (int i = 0; i < steps.Count(); ++i) {
            Move(MoveObj[i], steps[i]).SetEase(steps[i].ease);
            // Waits out each tween before the next starts. With the default times page 1 lasts 3 ×
            // 0.5 + 2 = 3.5 seconds, and page 3, with two steps, 3.
            co_await Seconds(moveTime);
        }
        co_await Seconds(stayTime);
        Owner().Hide();
        // Pages 1 and 2 need nextSiGe set; page 3 needs an InitGame among its parents.
        if (curPos < kPages.Count()) {
            nextSiGe->Show();
        } else {
            Owner().GetInParents<InitGame>()->loadState = InitGame::LoadState::Ready;
        }
    }
};

REGISTER(SiGeMoveAni, Component, FIELDS(MoveObj, curPos, moveTime, stayTime, nextSiGe));
