/*
 * Runs an effect as a clock and draws it from that clock. Begin sets it to 0, and EmitUntil works
 * out when the last particle will be gone; LateUpdate and Advance move it on through Step, and
 * Submit has SubmitLayer make the living particles anew for each picture. For layers left behind
 * in the world, RecordOrigins also keeps where the latest emissions took place, since the object
 * has moved on by the time they are drawn.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/Card.h"

REGISTER(ParticleSystem, Renderer, FIELDS(emitters, playOnShow, realTime, speed, color),
         CALLS(Play, Restart, Pause, Stop, Clear, IsAlive));

namespace {

/// Each playing looks different, without taking anything from the game's random numbers.
uint32_t playCount = 0;

ParticleOrigin OriginOf(const Object& object) {
    return {object.Position(), object.Rotation(), object.WorldScale()};
}

}  // namespace

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) {
        if (system.IsStopped()) {
            system.Begin();
        }
        system.paused = false;
    });
}

void ParticleSystem::Restart() {
    ForEachSystem(&ParticleSystem::Begin);
}

void ParticleSystem::Pause() {
    ForEachSystem([](ParticleSystem& system) { system.paused = true; });
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) {
        if (!system.IsStopped()) {
            system.EmitUntil(system.clock);
            // The particles in flight need a running clock to live out their time, so stopping
            // also ends a pause.
            system.paused = false;
        }
    });
}

// The clock is never below 0, so an end time of 0 makes the system count as ended everywhere:
// Step, Submit and IsStopped all compare the two.
void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) { system.endTime = 0; });
}

void ParticleSystem::Advance(float seconds) {
    ForEachSystem([seconds](ParticleSystem& system) { system.Step(seconds); });
}

// Its own clock is asked first, which also covers an object that is not shown and that
// ForEachSystem would pass over.
bool ParticleSystem::IsAlive() const {
    bool alive = clock < endTime;
    if (!alive) {
        ForEachSystem([&](const ParticleSystem& system) { alive = alive || system.clock < system.endTime; });
    }
    return alive;
}

void ParticleSystem::OnEnable() {
    if (playOnShow) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    endTime = 0;
}

// Each system moves only itself here. Going through ForEachSystem, one that lies below another
// would be moved more than once a frame.
void ParticleSystem::LateUpdate() {
    if (!paused) {
        Step(realTime ? Time::RealDelta() : Time::Delta());
    }
}

void ParticleSystem::ForEachSystem(const std::function<void(ParticleSystem&)>& action) const {
    Owner().Visit(Hidden::Skip, [&](const Object& object) {
        const Ref<ParticleSystem> system = object.Get<ParticleSystem>();
        if (system && object.IsShown()) {
            action(*system);
        }
        return true;
    });
}

void ParticleSystem::Begin() {
    clock = 0;
    EmitUntil(kInfinity);
    paused = false;
    seed = ++playCount;
    // Otherwise the first emissions would be spread along the way from where the last playing
    // ended.
    previousPosition.reset();
    tracks.resize(std::ranges::any_of(emitters.All(), &Emitter::world) ? emitters.All().size() : 0);
    // Old places may remain in the rings, but with a count of 0 SubmitLayer takes none of them for
    // recorded.
    for (Track& track : tracks) {
        track.emissions = 0;
    }
}

// Without emitters the end time stays 0, so the effect has ended as soon as it begins.
void ParticleSystem::EmitUntil(double time) {
    stopTime = time;
    endTime = 0;
    for (const Emitter& emitter : emitters.All()) {
        endTime = std::max(endTime, emitter.EndTime(stopTime));
    }
}

void ParticleSystem::Step(float seconds) {
    if (clock >= endTime) {
        return;
    }
    const double previousClock = clock;
    // A negative speed holds the clock still instead of turning it back.
    clock += std::max(seconds * speed, 0.0f);
    if (!tracks.empty()) {
        RecordOrigins(previousClock);
    }
}

void ParticleSystem::RecordOrigins(double previousClock) {
    const ParticleOrigin now = OriginOf(Owner());
    for (size_t layer = 0; layer < tracks.size(); layer++) {
        const Emitter& emitter = emitters.All()[layer];
        Track& track = tracks[layer];
        if (!emitter.world) {
            continue;
        }
        // Room for all emissions that can still have living particles, with two to spare: a rate
        // of 10 and a longest life of 2 seconds give 22.
        const int64_t room = ToInt(emitter.rate * emitter.life.most) + 2;
        const int64_t due = emitter.EmissionsBy(std::min(clock, stopTime));
        track.ring.resize(room);
        // After a long frame, emissions that later ones would overwrite in the ring are passed
        // over.
        for (int64_t emission = std::max(track.emissions, due - room); emission < due; emission++) {
            // Spread along the way travelled in this frame, or a fast emitter would leave clumps.
            const float share = InverseLerp(0, clock - previousClock, emitter.TimeOf(emission) - previousClock);
            // In a frame from 1.0 to 1.1 seconds, an emission due at 1.05 is placed halfway.
            // Rotation and scale are simply those of now.
            const Vec3 position = Lerp(previousPosition.value_or(now.position), now.position, share);
            track.ring[emission % room] = {position, now.rotation, now.scale};
        }
        track.emissions = due;
    }
    previousPosition = now.position;
}

void ParticleSystem::Submit(DrawList& list) {
    if (clock >= endTime) {
        return;
    }
    const Surface surface = TintedSurface(*this, color);
    for (size_t layer = 0; layer < emitters.All().size(); layer++) {
        SubmitLayer(list, layer, surface);
    }
}

void ParticleSystem::SubmitLayer(DrawList& list, size_t layer, const Surface& surface) const {
    const Emitter& emitter = emitters.All()[layer];
    const View& view = list.GetView();
    const ParticleOrigin now = OriginOf(Owner());
    const Track* track = emitter.world && layer < tracks.size() ? &tracks[layer] : nullptr;
    CardPainter painter(list, emitter.sprite, emitter.additive ? Blend::Additive : surface.blend,
                        emitter.size.most * now.Size());

    const int64_t due = emitter.EmissionsBy(std::min(clock, stopTime));
    // Emissions older than the longest life have no living particles. At a rate of 10, a longest
    // life of 2 and no delay, a clock of 5 starts the loop at about emission 30.
    for (int64_t emission = emitter.EmissionsBy(clock - emitter.life.most); emission < due; emission++) {
        // An emission may be due before a step has recorded it, such as the first one right after
        // Begin; it is drawn at the object's present place.
        const bool isRecorded = track && emission < track->emissions;
        const ParticleOrigin& origin = isRecorded ? track->ring[emission % track->ring.size()] : now;
        const double age = clock - emitter.TimeOf(emission);
        for (int index = 0; index < emitter.count; index++) {
            const Particle particle(emitter, {seed, static_cast<uint32_t>(layer), emission, index}, age);
            if (particle.IsAlive()) {
                Card card = particle.ToCard(origin, view);
                card.color = card.color * surface.color;
                painter.Add(card);
            }
        }
    }
}
