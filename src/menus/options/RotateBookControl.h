#pragma once

#include "engine/core/Ease.h"
#include "engine/scene/Component.h"

/// Turns a book when an animation asks for it, and sets it straight again.
class RotateBookControl : public Component {
public:
    List<Ref<Object>> rotateBooks;  // only the first is turned
    bool startRotate = false;       // requests, cleared when served
    bool startRestore = false;
    Vec3 rotateAngle;  // the turned pose, in degrees
    float rotateTime = 0;
    Ease rotateEase = Ease::OutQuad;

    void BookRotate();
    void BookRestore();

private:
    void Update() override;
};
