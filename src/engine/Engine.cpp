/*
 * Starts and stops the engine's subsystems and fixes the order of work within a frame. RunFrame
 * goes from clocks, scenes and input through fixed steps and physics to updates, routines, tweens
 * and animation, and ends with the interface, destruction and storage. New components are started
 * before several of these stages, so that ones made earlier in the frame join in.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/audio/FullScreenMovie.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Pointers.h"

Engine::Engine(const EngineOptions& options) {
    const auto contentFolders = options.contentFolders.empty() ? Content::DefaultFolders() : options.contentFolders;
    Content::SetFolders(contentFolders);
    Layers::Load();
    Time::Reset();
    Random::Seed(options.seed);

    Platform::Start(options.dataFolder, contentFolders.front());

    Physics::Start();
}

Engine::~Engine() {
    Scenes::Clear();
    World::Clear();
    Routines::Clear();
    Pointers::Reset();

    Tween::Clear();

    // The constructor starts Platform before Physics, so they stop in reverse, after the world is
    // cleared.
    Physics::Stop();

    FullScreenMovie::Stop();
    Audio::Close();
    Atlas::Clear();

    Platform::Stop();
}

void Engine::RunFrame(float realSeconds) {
    // The game's time stands still during a movie: none of the stages below run, not even
    // Store::Commit.
    if (FullScreenMovie::IsPlaying()) {
        WallClock::Advance(realSeconds);
        FullScreenMovie::Advance(realSeconds);
        return;
    }

    Time::BeginFrame(realSeconds);
    Scenes::Advance();

    Platform::BeginFrame(realSeconds);

    Pointers::Update();

    World::StartNewComponents();
    // A frame may hold no fixed step or several, so input is closed per step and not per frame.
    while (Time::NextFixedStep()) {
        World::FixedUpdate();
        Input::EndFixedStep();
        Physics::Step();
    }
    Physics::Interpolate();

    World::StartNewComponents();
    World::Update();
    Routines::ResumeDue();
    Tween::StepAll();
    // State behaviours act on their owners, so those that were just shown start first.
    World::StartNewComponents();
    Animator::StepAll();

    Physics::SettleMoves();
    World::LateUpdate();

    Gui::RunPass();
    Routines::ResumeAtEndOfFrame();

    // What this frame has shown must not be drawn before it has started.
    World::StartNewComponents();
    World::DestroyPending();
    Audio::EndFrame();

    Store::Commit();
}
