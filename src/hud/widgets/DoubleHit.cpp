/*
 * Polls the running combo from ChapterMgr in each frame and lets the displayed count chase it in
 * timed steps. A step raises the number by one, pops its digits and may set off the top flare. The
 * routines hold flags while they wait, and these flags keep a second copy from starting. When a
 * combo breaks, the display first catches up with the last value and then hides.
 */
#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/widgets/SpriteNumber.h"
#include "state/Data.h"

/// The combo counter, which climbs to the running combo one kill at a time.
class DoubleHit : public Component {
public:
    Ref<Object> HitTF;  // shown during a combo
    Ref<SpriteNumber> hitNum;
    Ref<Object> particle_back;  // flares now and then
    Ref<Object> particle_top;   // flares with each step

    int curhitnum = 0;  // on display

private:
    static constexpr float kStepSeconds = 0.15f;
    static constexpr float kPopScale = 1.5f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kTopSeconds = 0.3f;
    static constexpr float kBackSeconds = 1;
    static constexpr float kBackPeriod = 3;

    void OnEnable() override;
    void Update() override;

    void CountUp();
    void Pop();
    Routine EndStep();
    Routine FlareTop();
    Routine FlareBack();

    int maxhitnum = 0;  // the latest combo, which the display goes on to reach after it has broken
    bool beShowHit = false;
    bool add = false;  // a step is under way
    bool beShowBack = false;
    bool beShowTop = false;
    Tween scaletween;
};

REGISTER(DoubleHit, Component, FIELDS(HitTF, hitNum, particle_back, particle_top), STATE(curhitnum));

// A flag left set would keep its routine from starting again, so all of them are cleared along
// with the counts.
void DoubleHit::OnEnable() {
    curhitnum = 0;
    maxhitnum = 0;
    beShowHit = false;
    add = false;
    beShowBack = false;
    beShowTop = false;
    HitTF->Hide();
    particle_back->Hide();
    particle_top->Hide();
}

void DoubleHit::Update() {
    const int hitnums = ChapterMgr::self->CurEnemyComboNum;
    const bool wasRunning = std::exchange(beShowHit, hitnums > 0);
    if (beShowHit) {
        HitTF->Show();
        maxhitnum = hitnums;
        // A new combo counts from zero even if the display was still catching up with the one
        // before.
        curhitnum = wasRunning ? curhitnum : 0;
    }
    if (curhitnum < maxhitnum) {
        // Reached only once the count has caught up. A combo that breaks at 5 while 3 is displayed
        // still steps through 4 and 5 before hiding.
        CountUp();
    } else if (!beShowHit) {
        curhitnum = 0;
        maxhitnum = 0;
        HitTF->Hide();
    }
    if (!beShowHit && !beShowBack) {
        Run(FlareBack());
    }
}

void DoubleHit::CountUp() {
    // Update calls this in each frame while the display lags; the flag lets one call through per
    // step. A jump from 0 to 3 shows 1 at once, and 2 and 3 after at least 0.15 seconds each.
    if (std::exchange(add, true)) {
        return;
    }
    Run(EndStep());
    ++curhitnum;
    Pop();
    if (!beShowTop) {
        Run(FlareTop());
    }
    hitNum->setNumber(curhitnum);
}

void DoubleHit::Pop() {
    // The old tween goes first, and the scales are reset, as it may have been stopped halfway on a
    // different part.
    scaletween.Kill();
    const Ref<Object> number = hitNum->Owner();
    for (const Ref<Object>& part : {number, number->Child(0), number->Child(1)}) {
        part->SetLocalScale(1);
    }
    constexpr int kBase = 10;
    // When the tens digit stays the same, only the second child pops: 12 pops its 2. The whole
    // number pops for 7, 10 and 20.
    const bool keepsTens = curhitnum > kBase && curhitnum % kBase != 0;
    const Ref<Object> changed = keepsTens ? number->Child(1) : number;
    changed->SetLocalScale(kPopScale);
    scaletween = Tween::Scale(changed, 1, kPopSeconds);
}

Routine DoubleHit::EndStep() {
    co_await Data::self->GameDelayTime(kStepSeconds);
    add = false;
}

Routine DoubleHit::FlareTop() {
    beShowTop = true;
    particle_top->Show();
    co_await Seconds(kTopSeconds);
    particle_top->Hide();
    beShowTop = false;
}

Routine DoubleHit::FlareBack() {
    beShowBack = true;
    particle_back->Show();
    co_await Seconds(kBackSeconds);
    particle_back->Hide();
    // The flag is held through the pause too, so flares begin at least 3 seconds apart: 1 lit and
    // 2 dark.
    co_await Seconds(kBackPeriod - kBackSeconds);
    beShowBack = false;
}
