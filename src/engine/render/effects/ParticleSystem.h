#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/effects/Emitter.h"
#include "engine/render/effects/Particle.h"

/// An effect made of flying sprites.
///
/// No particle is stored: each is worked out from its number and its age while a picture is drawn. So an effect that
/// is not drawn is only a clock, and behaves the same.
///
/// The operations also reach the shown particle systems on the objects below this one.
class ParticleSystem : public Renderer {
public:
    Emitters emitters;
    bool playOnShow = true;
    bool realTime = false;  // goes on at time scale 0
    float speed = 1;
    Color color;

    /// Goes on after Pause, and starts afresh after Stop or after its end.
    void Play();
    void Restart();
    void Pause();
    /// Emits no more; the particles in flight live on.
    void Stop();
    /// Stops, and removes the particles in flight.
    void Clear();
    /// Moves the effect on by hand, paused or not.
    void Advance(float seconds);

    /// Whether it, or one below it, has particles in flight or still to come.
    bool IsAlive() const;
    /// Whether this one has been stopped, has ended or has never played.
    bool IsStopped() const { return clock >= endTime || stopTime != kInfinity; }
    bool IsPlaying() const { return !IsStopped() && !paused; }

    void Submit(DrawList& list) override;

private:
    /// Where a layer that is left behind in the world made its latest emissions.
    struct Track {
        std::vector<ParticleOrigin> ring;
        int64_t emissions = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void ForEachSystem(const std::function<void(ParticleSystem&)>& action) const;
    void Begin();
    void EmitUntil(double time);
    void Step(float seconds);
    void RecordOrigins(double previousClock);
    void SubmitLayer(DrawList& list, size_t layer, const Surface& surface) const;

    double clock = 0;
    double endTime = 0;
    double stopTime = kInfinity;
    bool paused = false;
    uint32_t seed = 0;
    std::vector<Track> tracks;  // one for each layer, or none if no layer is left in the world
    std::optional<Vec3> previousPosition;
};
