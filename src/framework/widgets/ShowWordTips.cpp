/*
 * Plays one toast from start to end: ShowWordTip resets the reused object and starts RiseAndFade,
 * which moves, fades and hides it, then reports back.
 */
#include "framework/widgets/ShowWordTips.h"

#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "state/Data.h"

REGISTER(ShowWordTips, Component, FIELDS(wordTip));

namespace {

constexpr Vec2 kStartOffset{0, -100};
constexpr Vec2 kRise{0, 400};
constexpr float kRiseSeconds = 1;
constexpr float kFadeInAFrame = 0.05f;
constexpr float kLingerSeconds = 0.3f;

}  // namespace

void ShowWordTips::ShowWordTip(std::string tip, std::function<void()> action) {
    Owner().Show();
    const Ref<RectTransform> place = Get<RectTransform>();
    // The offset is relative, so the caller must place the tip before each run; a start at y 0
    // rises from -100 to 300.
    place->SetAnchoredPosition(place->AnchoredPosition() + kStartOffset);
    wordTip->text = std::move(tip);
    Get<CanvasGroup>()->alpha = 1;
    Run(RiseAndFade(std::move(action)));
}

Routine ShowWordTips::RiseAndFade(std::function<void()> endAction) {
    rise = Tween::MoveAnchored(Owner(), Get<RectTransform>()->AnchoredPosition() + kRise, kRiseSeconds);
    co_await Data::self->GameDelayTime(kRiseSeconds);
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    // The fade counts frames, not seconds: about 20 steps from 1 to 0.
    while (group->alpha > 0) {
        group->alpha = std::max(group->alpha - kFadeInAFrame, 0.0f);
        co_await NextFrame();
    }
    co_await Data::self->GameDelayTime(kLingerSeconds);
    Owner().Hide();
    // Comes last, because the callback may hand this object back to a pool.
    if (endAction) {
        endAction();
    }
}
