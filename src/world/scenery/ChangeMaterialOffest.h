#pragma once

#include "engine/scene/Component.h"

class Renderer;

/// Scrolls the texture of a backdrop. The fly mode speeds it up while the plane accelerates.
class ChangeMaterialOffest : public Component {
public:
    float x = 0;  // base speeds, texture widths a second
    float y = 0;
    bool isIgnoreTimeScale = false;

    Vec2 V2;
    Ref<Renderer> thisRenderer;
    float MoveX = 0;
    float MoveY = 0;
    Vec2 moveDis;
    bool isChangeSpeed = false;
    float changeSpeedX = 0;
    float changeSpeedY = 0;
    float targetX = 0;
    float targetY = 0;
    float endChangeTm = 0;  // on the game clock

    void setMove(float moveX, float moveY);

    /// Over 2 s, to the base speeds times `speedAdd`, or back to them when it is not above 0.
    void SetDoubleSpeed(float speedAdd);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
};
