#pragma once

#include "engine/scene/Component.h"
#include "flow/teach/TeachEnum.h"

/// Keeps the lesson's finger at the end of the button that it taps, where its hand leaves the label in sight, and
/// keeps the hand on the screen, also while the button slides into place.
class FingerBeside : public Component {
public:
    /// The finger is a child of `button`, turned by `direction`.
    void Follow(Ref<Object> button, TeachFingerDic direction);
    void Stop() { button = {}; }

private:
    void LateUpdate() override;

    Ref<Object> button;
    TeachFingerDic direction = TeachFingerDic::F_LeftDown;
};
