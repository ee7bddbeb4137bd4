/*
 * Gets past two kinds of panel, a story dialog first and then a lesson, with one input a call.
 * With neither active it passes the turn on before it reads PanelTeach::self.
 */
#include "flow/story/PanelStoryDialog.h"
#include "flow/teach/PanelTeach.h"
#include "playtest/bot/Tactic.h"

namespace {

/// Taps through the story, and does what each lesson asks.
class FollowLessons : public Tactic {
    Turn Act(Hands& hands) override {
        if (PanelStoryDialog::bePanelActive()) {
            hands.Tap(*PanelStoryDialog::self->Owner().Find("Touch"));
            return Turn::Keep;
        }
        if (!PanelTeach::bePanelActive()) {
            return Turn::Pass;
        }
        const PanelTeach& lesson = *PanelTeach::self;
        if (lesson.teachEnum == TeachEnum::Teach_Move) {
            hands.Drive(Hands::Way::Right);
        } else {
            // A lifted button, when the lesson has one, is preferred to the lesson's own Touch
            // child.
            hands.Tap(lesson.LiftedButton() ? *lesson.LiftedButton() : *lesson.Owner().Find("Touch"));
        }
        return Turn::Keep;
    }
};

const Tactic::Entry<FollowLessons> kEntry(Tactic::Rank::Panel, "follow the lessons");

}  // namespace
