#pragma once

#include "enemies/bosses/frame/Boss.h"

/// How often in a row an attack comes.
struct AttackConfig {
    int repeatTimes = 1;
    float repeatInternal = 0;  // seconds between two of them
};

/// A boss that goes through its attacks in order, over and over.
class CyclingBoss : public Boss {
public:
    List<AttackConfig> attackConfigs;  // one for each attack
    int curAttackTimes = 0;            // starts of the present attack since it was chosen

    /// Starts the chosen attack if its cooldown is over.
    void AttackWhenReady();

    void GetAttackI() override;

    // For the behaviour of its attack states.
    virtual void OnAttackStarted() {}
    virtual void OnAttackLeft() {}

protected:
    void OnLoaded(const Json& source) override;

    /// The seconds between the last attack and the first.
    virtual float CycleCooldown() const;
};
