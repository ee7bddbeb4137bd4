#pragma once

#include "engine/scene/Component.h"

class Rope2;

/// Shows a newcomer how to cut a chain that bars the road: a finger that swipes across it, and what to do. It comes
/// when the tank has stood at a hanging weight for a moment, and goes as soon as the weight drops or the tank leaves.
/// It takes no presses.
class CutHint : public Component {
public:
    Ref<Object> hint;          // stands on the chain
    float waitSeconds = 2.5f;  // at the weight with the chain whole
    float reach = 14;          // along the road, from the tank to the wall that the weight holds up

private:
    friend Registration<CutHint>;

    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void Update() override;

    /// The rope whose weight bars the tank's way here, if any.
    Ref<Rope2> BarringRope() const;
    void Follow(const Rope2& rope) const;

    float waited = 0;
};
