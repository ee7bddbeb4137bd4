#pragma once

#include "engine/scene/Component.h"

/// Where the tank hands over to the plane, and the chapter goes on in the sky.
class StartFly : public Component {
public:
    bool isCollider = false;
    Vec3 fixPos{0, -10, 10};  // where the pilot's bubble shows, in the plane's own frame

    void SetFly();

private:
    friend Registration<StartFly>;

    void OnEnable() override { isCollider = false; }
    void OnTriggerEnter(Collider& other) override;
};

/// The end of a reach-the-end chapter.
class WinPoint : public Component {
public:
    bool isCollider = false;

    /// Every way of winning on the ground ends here: with the result, or in a scene started on its own, a line in the
    /// log.
    static void WinLevel();

private:
    friend Registration<WinPoint>;

    void OnEnable() override { isCollider = false; }
    void OnTriggerEnter(Collider& other) override;
};
