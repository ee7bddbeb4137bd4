/*
 * Compares the hit points of the actors in running zones from one frame to the next and adds up
 * the time in which none of them drops. Observe must run once per frame, because it adds that
 * frame's delta and keeps the hit points for the next comparison.
 */
#include "playtest/bot/QuietWatch.h"

#include <fmt/core.h>

#include <algorithm>

#include "enemies/zones/EnemyCreat.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "player/Biont.h"
#include "player/tank/Player.h"

namespace {

std::map<const Biont*, int> ActorsOfRunningZones() {
    std::map<const Biont*, int> actors;
    for (const Ref<EnemyCreat>& zone : World::All<EnemyCreat>()) {
        if (!zone->isModeStart || zone->isModeOver) {
            continue;
        }
        for (const Ref<Biont>& actor : zone->biontCreated) {
            // The flying boss leaves its zone for the sky, hidden, and is fought there.
            if (actor && !actor->isDead && actor->Owner().IsShown()) {
                actors[actor.Pointer()] = actor->curHp;
            }
        }
    }
    return actors;
}

// One that has gone from the zone has been beaten, or has left it.
bool IsAnyHurt(const std::map<const Biont*, int>& before, const std::map<const Biont*, int>& now) {
    // Actors that are only in `now` do not count, so a newcomer to the zone does not end a quiet
    // stretch.
    return std::ranges::any_of(before, [&now](const auto& seen) {
        const auto found = now.find(seen.first);
        return found == now.end() || found->second < seen.second;
    });
}

}  // namespace

void QuietWatch::Observe() {
    std::map<const Biont*, int> now = ActorsOfRunningZones();
    if (now.empty() || IsAnyHurt(hpSeen, now)) {
        quiet = 0;
    } else {
        const bool wasStalled = quiet >= kStall;
        quiet += Time::Delta();
        // True only in the frame that crosses the limit, so a stretch of 50 s counts as one stall
        // and is reported once.
        if (!wasStalled && quiet >= kStall) {
            ++stalls;
            Report();
        }
    }
    longest = std::max(longest, quiet);
    // Replaced after Report, which follows the pointers of the previous frame. They still hold
    // there, as a stretch goes on only while each of those actors is also in `now`.
    hpSeen = std::move(now);
}

void QuietWatch::Report() const {
    const float tankZ = Player::self ? Player::self->Owner().Position().z : 0;
    fmt::print(stderr, "stall: for {} s no actor of a running zone was hurt; the tank stands at z {:.1f}, they at",
               kStall, tankZ);
    for (const auto& [actor, hp] : hpSeen) {
        fmt::print(stderr, " {} ({:.1f}, {} hp)", actor->Owner().Name(), actor->Owner().Position().z, hp);
    }
    fmt::print(stderr, "\n");
}
