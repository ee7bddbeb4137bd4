/*
 * Each time the object is enabled, two things start side by side: a tween that shrinks the digit
 * once a second, and a routine that changes it. The routine ends by hiding the object, lifting the
 * pause and playing the sound manager's bgAS.
 */
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/time/TimeScale.h"

/// Counts 3, 2, 1 over a paused game, on the real clock, and then lets the game go on.
class CountDown : public Component {
public:
    Ref<Object> CountDownText;

private:
    static constexpr int kFrom = 3;
    static constexpr float kShrunk = 0.1f;

    void OnEnable() override;
    Routine Count();
};

REGISTER(CountDown, Component, FIELDS(CountDownText));

void CountDown::OnEnable() {
    Tween::KillAll(CountDownText);
    CountDownText->SetLocalScale(1);
    CountDownText->Get<Text>()->SetText(std::to_string(kFrom));
    Tween::Scale(CountDownText, kShrunk, 1).SetLoops(kFrom, LoopType::Restart).SetRealTime();
    Run(Count());
}

Routine CountDown::Count() {
    const float t0 = Tool::unscaledTime;
    for (int shown = kFrom; shown > 0;) {
        co_await NextFrame();
        // The cast drops the fraction: after 1.2 seconds left is 3 - 1 = 2. From 3 seconds on it
        // is 0 or less, which ends the loop without being written.
        const int left = kFrom - static_cast<int>(Tool::unscaledTime - t0);
        if (left != shown && left > 0) {
            CountDownText->Get<Text>()->SetText(std::to_string(left));
        }
        shown = left;
    }
    Owner().Hide();
    TimeScale::SetPause(false);
    SoundEffectMgr::self->bgAS->Play();
}
