/*
 * Picks one of two attack objects at the moment it is enabled, and hides them when it is disabled.
 */
#include "engine/reflect/Register.h"
#include "player/plane/FollowC.h"

/// Shows one attack while the partner flies, and another without it.
class BossSetSkyOrGroundAttack : public Component {
public:
    List<Ref<Object>> SkyOrGroundAttack;  // in that order

private:
    void OnLoaded(const Json& source) override {
        if (SkyOrGroundAttack.Count() != 2) {
            source.Fail("SkyOrGroundAttack needs two entries");
        }
    }

    // The choice holds for the whole showing: a partner that dies or arrives later does not switch
    // the attack.
    void OnEnable() override {
        const bool isPartnerFlying = FollowC::self && !FollowC::self->isDead;
        SkyOrGroundAttack[isPartnerFlying ? 0 : 1]->Show();
    }

    void OnDisable() override {
        // Which one was shown is not kept, so both are hidden.
        for (const Ref<Object>& attack : SkyOrGroundAttack) {
            attack->Hide();
        }
    }
};

REGISTER(BossSetSkyOrGroundAttack, Component, FIELDS(SkyOrGroundAttack));
