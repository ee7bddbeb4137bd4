#pragma once

#include <map>

class Biont;

/// Watches the fight zones for stretches in which their actors live on and none of them is hurt: a player who holds
/// the fire key and waits then waits in vain.
class QuietWatch {
public:
    /// A stretch this long is a stall.
    static constexpr float kStall = 20;  // game seconds

    /// Looks at the frame that has just run.
    void Observe();

    float Longest() const { return longest; }
    int Stalls() const { return stalls; }

private:
    void Report() const;

    std::map<const Biont*, int> hpSeen;  // of the actors that the running zones hold
    float quiet = 0;
    float longest = 0;
    int stalls = 0;
};
