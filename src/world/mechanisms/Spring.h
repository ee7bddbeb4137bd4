#pragma once

#include "engine/scene/Component.h"

class Player;
class SpringPath;
class TimeManager;

/// A spring pad that throws the tank along an arc.
class Spring : public Component {
public:
    Ref<SpringPath> springPath;  // on the pad's parent unless content names one
    Ref<Player> player;          // the tank that touched it
    bool isCollider = false;     // it throws once
    Ref<TimeManager> timeManager;
    Ref<Object> bounceEffect;  // shown when it throws: its sound and its puff

    /// Sends the tank along the path.
    void SetPlayerMove();

private:
    friend Registration<Spring>;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void Update() override;

    void Bounce();
    void AskToGetReady();
    void Land();

    Vec3 initScale{1};
    bool isWaitingForReady = false;  // the tank has yet to take the crouch before the throw
};
