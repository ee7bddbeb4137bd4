#pragma once

#include "player/Biont.h"

/// A dish that flies at the tank, spinning. A shot or the tank breaks it.
class Item_Tableware : public Biont {
public:
    float moveSpeed = 10;    // units a second, backwards
    float rotateSpeed = 90;  // degrees a second
    int tablewareHp = 1;
    float disTime = 0.5f;  // seconds from breaking to hiding
    Ref<Object> rotateObj;
    Ref<Animator> panziAni;

    Vec3 getbodyCenterV3() override { return Owner().Position(); }
    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;
    void HurtPlayer(Biont& player);
    void SetDead();

private:
    friend Registration<Item_Tableware>;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Where the dish model's breaking animation reports.
class TableWarAni : public Component {
public:
    void OnPanZiBrokeEnd();
};
