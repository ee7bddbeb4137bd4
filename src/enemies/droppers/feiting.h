#pragma once

#include "engine/scene/Component.h"

/// An airship that crosses the level and drops monsters once its hatch comes into view. It counts as one attacker
/// while it flies, so a fight zone waits for it, and it goes once its tail has left the view.
class feiting : public Component {
public:
    float speed = 0;      // along its own forward axis, in units a second
    float flyHeight = 0;  // added to its height when it appears
    Ref<Object> monsters;
    Ref<Object> throwpoint;  // the hatch
    Ref<Object> tail;
    int monsterNum = 0;  // for each flight
    float throwCD = 0;   // seconds before each drop, the first too

    float spawnTm = 0;
    int throwedNum = 0;
    Ref<Object> myTF;
    bool isCanThrow = false;
    bool isFaceRight = false;  // it flies toward +z, and leaves past the right edge of the view

    void ThrowMonsters();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void CheckThrow();
    bool HasLeftTheView() const;
};
