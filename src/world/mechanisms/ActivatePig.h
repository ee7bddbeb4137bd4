#pragma once

#include "engine/scene/Component.h"

class MonsterPig;

/// The door that lets the racing pigs out, after which the tank fights on the open road.
class ActivatePig : public Component {
public:
    static inline Ref<ActivatePig> self;  // the last one to start

    List<Ref<MonsterPig>> threePigList;
    Ref<Object> openDoor;
    Vec3 doorEndPos;  // the door's angles in the world, once open
    float doorRotateTime = 1;
    bool isTriggered = false;

    List<float> threePigXPos{0, 0, 0};
    bool isSetGameRunSpeed = false;
    bool cancelCheckSpeed = false;

    /// Opens the door, and lets the pigs run once it is open.
    void ActivePig();

    /// Lets one pig run.
    static void Release(const Ref<MonsterPig>& pig);

private:
    friend Registration<ActivatePig>;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OpenDoorEnd();
};

/// Keeps the pigs in, if the tank gets here before their door.
class CancelThreePig : public Component {
public:
    Ref<ActivatePig> pigTrigger;
    bool isTriggered = false;

private:
    friend Registration<CancelThreePig>;

    void OnTriggerEnter(Collider& other) override;
};
