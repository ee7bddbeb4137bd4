#pragma once

#include "engine/scene/Component.h"

class CoinSpawn;

enum class FlyModelState { Fly_Null, Fly_Start, Fly_Idle, Fly_Run, Fly_End };

/// The shooting stretch in the sky, in which the player steers the plane.
class FlyShootModel : public Component {
public:
    static void HideTeachCamera() { NotYetWritten("FlyShootModel::HideTeachCamera"); }

    /// The partner's entrance into the sky, with the HUD's fly layout and its start banner.
    static void FlyPartnerIn() { NotYetWritten("FlyShootModel::FlyPartnerIn"); }

    static inline Ref<FlyShootModel> self;

    Ref<Object> targetPos;         // the point that the plane flies to
    Ref<Object> accelerateEffect;  // optional

    void SetFlyModel(FlyModelState state);
    void SetAccelerateMode(bool isAccelerate, float accelerateTm);
    void AddToCoinSpawn(Ref<CoinSpawn> coinSpawn);
    void RemoveFromCoinSpawn(Ref<CoinSpawn> coinSpawn);

    int showDis = 0;            // the distance flown
    bool isAccelerate = false;  // the speed-up is on
    float pathSpeedAdd = 0;     // handed to what comes in during a speed-up
};
