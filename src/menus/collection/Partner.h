#pragma once

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

/// A rescued animal in the partner scene. It saves up coins by the minute.
class Partner : public Component {
public:
    Vec3 partnerCreatPos{0};
    Ref<Object> showCoinObj;  // the badge over its head
    int curPartnerID = 0;

    void InitPartnerData(int partID);

    /// Whether a whole minute has passed since the last collection.
    bool IsCanClick() const;

    /// The whole seconds left until that minute is full; 0 once it is.
    int SecondsToCoins() const;

    /// Pays what it has saved, up to its limit, and starts again.
    void CollectCoin();

private:
    void Start() override;
    void Update() override { CheckShowCoin(); }
    void CheckShowCoin();

    DateTime curTime;
};
