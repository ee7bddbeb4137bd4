#include "engine/physics/BodyMover.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

/// A surface whose normal points up more than this (about 45 degrees) is ground: bodies stand on it without slipping.
constexpr float kGroundNormalY = 0.7f;

/// How far a walking body follows the ground downward, for each unit that it goes along.
constexpr float kSteepestDescent = 0.6f;

/// A surface that faces along the locked axes, all but this share, cannot push a body.
constexpr float kLeastFreeShare = 0.1f;

/// Smaller distances are rounding.
constexpr float kNegligible = 1e-5f;

constexpr int kMostPushes = 4;
constexpr float kMostHops = 32;

}  // namespace

void BodyMover::Step(Rigidbody& body, float seconds) {
    if (body.useGravity) {
        body.velocity += rules.gravity * body.lockPosition.Others() * seconds;
    }
    body.velocity *= std::exp(-body.drag * seconds);

    Vec3& position = body.state.motion.current.position;
    const Travel travel = Slide(body, position, position + body.velocity * seconds);
    if (!travel.isBlocked || !Near(travel.position, position)) {
        position = travel.position;
    }
    body.velocity = travel.velocity;
    body.state.isGrounded = travel.isGrounded;
}

void BodyMover::Stride(Rigidbody& body, Vec3 start) {
    const Vec3 target = body.Owner().Position();
    Vec3 end = Slide(body, start, target).position;

    const bool isWalking = body.state.isGrounded && body.useGravity && !body.lockPosition.y && body.velocity.y <= 0 &&
                           std::abs(target.y - start.y) < kNegligible && target != start;
    if (isWalking) {
        const Travel descent = Slide(body, end, end - kUp * Distance(start, target) * kSteepestDescent);
        if (descent.isGrounded && descent.position.y < end.y - kNegligible) {
            end = descent.position;
        }
    }
    if (end != target) {
        body.Owner().SetPosition(end);
    }
}

void BodyMover::FindEncounters(const Rigidbody& body, Vec3 start, float reach) {
    encounters.clear();
    for (const Collider* solid : body.state.solids) {
        Volume own = solid->WorldVolume();
        own.center -= body.Owner().Position();
        const Bounds relative = own.Around();
        const Bounds atStart{relative.min + start, relative.max + start};
        const LayerMask blocking = rules.blocks[solid->Layer()];
        for (const Blocker& blocker : blockers) {
            if (blocking.Contains(blocker.layer) && AreWithin(atStart, blocker.bounds, reach) &&
                blocker.body != &body) {
                encounters.push_back({own, &blocker.collider->WorldVolume()});
            }
        }
    }
}

BodyMover::Travel BodyMover::Slide(const Rigidbody& body, Vec3 start, Vec3 end) {
    const float length = Distance(start, end);
    FindEncounters(body, start, length);

    // No hop takes the body's middle past a surface, or it might be pushed out on the far side.
    float hopCount = 1;
    for (const Encounter& encounter : encounters) {
        const float longestHop = std::max(encounter.own.Thickness() / 2, kNegligible);
        hopCount = std::clamp(std::ceil(length / longestHop), hopCount, kMostHops);
    }
    Travel travel{start, body.velocity};
    for (float hop = 0; hop < hopCount; ++hop) {
        travel.position += (end - start) / hopCount;
        PushClear(travel, body.lockPosition.Others());
    }
    if (!travel.isBlocked) {
        travel.position = end;
    }
    return travel;
}

void BodyMover::PushClear(Travel& travel, Vec3 freeAxes) const {
    for (int push = 0; push < kMostPushes; ++push) {
        // Deepest first: once the ground has lifted the body, the edge of the next piece is no longer in its way.
        const std::optional<Gap> overlap = DeepestOverlap(travel.position, freeAxes);
        if (!overlap) {
            return;
        }
        const bool isGround = overlap->normal.y * freeAxes.y > kGroundNormalY;
        const Vec3 way = isGround ? kUp : Normalized(overlap->normal * freeAxes);
        travel.position -= way * (overlap->distance / Dot(way, overlap->normal));
        travel.isBlocked = true;

        const float impact = std::max(0.0f, -Dot(travel.velocity, way));
        travel.velocity += way * impact;
        if (isGround) {
            travel.isGrounded = true;
            travel.velocity = MoveTowards(travel.velocity, kUp * travel.velocity.y, impact * rules.friction);
        }
    }
}

std::optional<Gap> BodyMover::DeepestOverlap(Vec3 position, Vec3 freeAxes) const {
    std::optional<Gap> deepest;
    for (const Encounter& encounter : encounters) {
        Volume own = encounter.own;
        own.center += position;
        const Gap gap = own.GapTo(*encounter.blocker);
        if (gap.distance < (deepest ? deepest->distance : -kNegligible) &&
            Length(gap.normal * freeAxes) > kLeastFreeShare) {
            deepest = gap;
        }
    }
    return deepest;
}
