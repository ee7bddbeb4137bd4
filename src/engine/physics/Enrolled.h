#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

/// Names one stay of a component in the physics, from enable to disable. Later stays have higher numbers, which gives
/// the physics an order that is the same in every run. 0 is none.
using Ticket = std::uint64_t;

inline Ticket NextTicket() {
    static Ticket last = 0;
    return ++last;
}

/// A component that is on its kind's list while it runs.
template <class Kind>
class Enrolled : public Component {
public:
    /// In the order of their tickets.
    static const std::vector<Kind*>& Running() { return members; }

    Ticket CurrentTicket() const { return ticket; }

protected:
    void OnEnable() override {
        ticket = NextTicket();
        members.push_back(static_cast<Kind*>(this));
    }

    void OnDisable() override {
        std::erase(members, this);
        ticket = 0;
    }

private:
    static inline std::vector<Kind*> members;

    Ticket ticket = 0;
};
