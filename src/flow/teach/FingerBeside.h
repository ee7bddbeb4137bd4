#pragma once

#include "engine/scene/Component.h"
#include "flow/teach/TeachEnum.h"

/// Keeps the lesson's finger at the end of the button that it taps with room beside its words and icons, so that its
/// hand and the ring of its tap leave them in sight, and
/// keeps the hand on the screen, also while the button slides into place: where the hand would leave the screen on the
/// side it comes from, it comes from the other side.
class FingerBeside : public Component {
public:
    /// The finger is a child of `button`, turned by `direction`, or mirrored where its hand would leave the screen.
    void Follow(Ref<Object> button, TeachFingerDic direction);
    void Stop();

    /// How the finger's "Pointer" is turned to point that way.
    static Vec3 AnglesOf(TeachFingerDic direction);

private:
    void LateUpdate() override;
    void ChooseEnds(const Rect& rect);
    void SetRingScale(float scale);

    Ref<Object> button;
    TeachFingerDic direction = TeachFingerDic::F_LeftDown;  // as the lesson asks
    TeachFingerDic side = TeachFingerDic::F_LeftDown;       // as the hand comes now
    bool hasChosenEnd = false;                              // of the button, beside its words and icons
    float insets[2] = {0, 0};                               // of the tap from the left and the right end
    Vec2 ringSize{0};                                       // the ring's own, as its template has it
};
