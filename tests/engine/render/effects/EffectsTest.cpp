/*
 * Spawns effects from JSON, runs frames or advances them by hand, and checks the corners they
 * submit for drawing. The fixture's Corners submits one object's renderer to a draw list seen by a
 * fixed camera, and Extent takes the bounds of those corners, so sizes and places can be compared
 * with plain arithmetic. Time matters throughout: the expected counts and distances follow from
 * rate, life and frame length, and changing one of these means working out the others again.
 */
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/sprites/Atlas.h"
#include "tests/support/EngineTest.h"

namespace {

// Only the given object's renderer is submitted, without its children's, and the object must have
// one, as Corners uses it unchecked. Particles and sprites come as four corners each, which the
// counts below rely on.
class EffectsTest : public EngineTest {
protected:
    /// What the game's camera would be given to draw.
    static std::vector<Vec3> Corners(const Object& object) {
        DrawList list;
        // The camera stands on the x axis and looks back along it at the origin. Whatever faces it
        // therefore lies in the plane of y and z and has no size in x.
        list.Reset(View::Perspective({100, 0, 0}, Euler(0, 270, 0), 40, 1, 1000, {960, 540}));
        list.Begin(0, object.Position());
        object.Get<Renderer>()->Submit(list);
        std::vector<Vec3> corners;
        for (const DrawList::PackedVertex& vertex : list.Vertices()) {
            corners.push_back(vertex.position);
        }
        return corners;
    }

    static Bounds Extent(const Object& object) {
        Bounds bounds;
        for (const Vec3& corner : Corners(object)) {
            bounds.Include(corner);
        }
        return bounds;
    }

    // The keys are pasted in after the sprite, so they begin without a comma and carry commas only
    // between themselves.
    Ref<ParticleSystem> SpawnParticles(const std::string& keys) {
        return Spawn(R"({"ParticleSystem": [{"sprite": "fx/ball", )" + keys + "}]}")->Get<ParticleSystem>();
    }
};

TEST_F(EffectsTest, AnEffectIsAliveUntilItsLastChildEndsAndReplaysWhenShown) {
    const size_t paintedBefore = Atlas::Bytes();
    const Ref<Object> effect = Spawn(R"({
        "ParticleSystem": [{"sprite": "fx/ball", "count": 5, "life": [0.1, 0.3]}],
        "children": [{"name": "Late", "ParticleSystem": [{"sprite": "fx/ball", "rate": 4, "duration": 1, "life": 0.5}]}]
    })");
    const Ref<ParticleSystem> system = effect->Get<ParticleSystem>();
    for (int playing = 0; playing < 2; playing++) {
        EXPECT_TRUE(system->IsPlaying());
        // The child emits for 1 second and its particles live 0.5. At 1.15 its last ones are still
        // flying, though the parent's own are long gone; at 1.35 they have ended too.
        RunSeconds(1.15f);
        EXPECT_TRUE(system->IsStopped());
        EXPECT_TRUE(system->IsAlive());
        RunSeconds(0.2f);
        EXPECT_FALSE(system->IsAlive());
        // Hiding and showing is what starts the second pass of the loop.
        effect->Hide();
        effect->Show();
    }
    // The loop's last Show has started the effect once more, so this Hide catches it while running
    // and has to end it at once.
    effect->Hide();
    EXPECT_FALSE(system->IsAlive());
    // The count must be back where it began even though the effect object is still held.
    EXPECT_EQ(Atlas::Bytes(), paintedBefore);
}

TEST_F(EffectsTest, StopLetsParticlesDieOutAndPauseHoldsThem) {
    const Ref<ParticleSystem> system = SpawnParticles(R"("rate": 10, "life": 1)");
    // Ten births a second living one second leave ten alive. The odd 0.05 keeps the check halfway
    // between two births, where the count does not hang on rounding.
    RunSeconds(5.05f);
    EXPECT_EQ(Corners(system->Owner()).size(), 10u * 4);
    system->Stop();
    RunSeconds(0.5f);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_EQ(Corners(system->Owner()).size(), 5u * 4);
    system->Pause();
    RunSeconds(2);
    EXPECT_TRUE(system->IsAlive());
    // Advance moves the system on even while it is paused, so the remaining half second of life
    // runs out here.
    system->Advance(0.5f);
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(EffectsTest, OnlyRealTimeEffectsGoOnAtTimeScaleZero) {
    Time::SetScale(0);
    const Ref<ParticleSystem> frozen = SpawnParticles(R"("life": 0.5)");
    const Ref<ParticleSystem> real = SpawnParticles(R"("life": 0.5)");
    real->realTime = true;
    RunSeconds(1);
    EXPECT_TRUE(frozen->IsAlive());
    EXPECT_FALSE(real->IsAlive());
}

TEST_F(EffectsTest, ParticlesFlyByTheirEmitterAndItsObject) {
    // The object's half turn points the flight along -z and its scale doubles all lengths, but
    // gravity still pulls straight down. After one second without drag that is 10 * 2 = 20 along z
    // and 10 / 2 * 2 = 10 down. With drag k the way flown is speed / k * (1 - e^-k): for 0.5 that
    // is 7.869, doubled to 15.739.
    const std::pair<std::string, Vec3> cases[] = {
        {R"("gravity": 10)", {0, -10, -20}},
        {R"("drag": 20)", {0, 0, -1}},
        {R"("drag": 0.5, "gravity": 10)", {0, -8.522f, -15.739f}},
    };
    for (const auto& [keys, expected] : cases) {
        const Ref<ParticleSystem> system = SpawnParticles(R"("life": 2, "direction": [0, 0, 1], "speed": 10, )" + keys);
        system->Owner().SetEulerAngles({0, 180, 0});
        system->Owner().SetLocalScale(2);
        system->Advance(1);
        EXPECT_THAT(Extent(system->Owner()).Center(), IsNear(expected, 0.01f)) << keys;
        EXPECT_THAT(Extent(system->Owner()).Size(), IsNear({0, 2, 2})) << keys;
    }
}

TEST_F(EffectsTest, WorldParticlesStayWhereTheyWereBorn) {
    const Ref<ParticleSystem> system = SpawnParticles(R"("rate": 100, "life": 0.5, "size": 0.1, "world": true)");
    for (int frame = 0; frame < 20; frame++) {
        // The emitter moves 20 units a second and bears 100 particles, so neighbours lie 0.2
        // apart. Five are born in each frame, and they must be spread along its move instead of
        // all starting at one end.
        system->Owner().MoveBy({0, 0, 1});
        RunFrames(1, 0.05f);
    }
    const std::vector<Vec3> corners = Corners(system->Owner());
    ASSERT_GT(corners.size(), 4u * 48);
    // The oldest particle comes first. It was born nearly half a second ago, when the emitter was
    // about 10 units short of its present z of 20.
    EXPECT_NEAR(corners[0].z, 10.1f, 0.3f);
    // Steps from quad to quad, comparing the same corner of each.
    for (size_t i = 4; i < corners.size(); i += 4) {
        EXPECT_NEAR(corners[i].z - corners[i - 4].z, 0.2f, 0.01f);
    }
}

// Shown again soon, it joins the old place to the new; shown again after its length, it starts afresh.
TEST_F(EffectsTest, ATrailCoversItsTimeAndBridgesOnlyAShortAbsence) {
    const Ref<Object> shot = Spawn(R"({"TrailRenderer": {"time": 0.25}})");
    for (int frame = 0; frame < 10; frame++) {
        shot->MoveBy({0, 0, 1});
        RunFrames(1, 0.1f);
    }
    // At 10 units a second a time of 0.25 covers 2.5 units, so the tail ends between two frames'
    // positions and has to be cut there.
    EXPECT_NEAR(Extent(*shot).min.z, 7.5f, 0.01f);
    EXPECT_NEAR(Extent(*shot).max.z, 10, 0.01f);
    // One frame away is 0.1 seconds, within the trail's time, so it reaches back to z = 10. Three
    // frames are 0.3, beyond it, and nothing of the old place may remain.
    for (const auto& [absentFrames, longest] : {std::pair{1, 10.0f}, std::pair{3, 0.0f}}) {
        shot->Hide();
        RunFrames(absentFrames, 0.1f);
        shot->SetPosition(kZero);
        shot->Show();
        RunFrames(1, 0.02f);
        const std::vector<Vec3> corners = Corners(*shot);
        const float reach = corners.empty() ? 0 : Extent(*shot).max.z;
        EXPECT_NEAR(reach, longest, 0.5f) << absentFrames;
        shot->SetPosition({0, 0, 10});
        // Longer than the trail's time, so the bridge just drawn has faded before the next case
        // begins at z = 10.
        RunFrames(3, 0.1f);
    }
}

TEST_F(EffectsTest, LinesSpritesAndTextsFaceTheCamera) {
    const auto sizeOf = [&](const std::string& json) { return Extent(*Spawn(json)).Size(); };
    // The first two numbers of a flat picture's size are its width and height; with billboard the
    // width of 8 moves from x to z. The line keeps its direction and turns just its width towards
    // the camera.
    EXPECT_THAT(sizeOf(R"({"LineRenderer": {"points": [[0, 0, 0], [0, 0, 8]], "startWidth": 2}})"), IsNear({0, 2, 8}));
    EXPECT_THAT(sizeOf(R"({"SpriteRenderer": {"sprite": "fx/streak", "width": 8}})"), IsNear({8, 2, 0}));
    EXPECT_THAT(sizeOf(R"({"SpriteRenderer": {"sprite": "fx/streak", "width": 8, "billboard": true}})"),
                IsNear({0, 2, 8}));
    EXPECT_THAT(sizeOf(R"({"Text3D": {"text": "终点", "size": 4, "billboard": true}})"), IsNear({0, 5, 9}, 0.7f));
}

// A transparent pixel costs as much as any other in software, so the sides of a picture that show nothing are left out.
TEST_F(EffectsTest, ASpriteCoversOnlyWhatIsNotTransparentInItsPicture) {
    WriteContent("sprites/middle.svg", R"(<svg viewBox="0 0 100 50"><rect x="25" width="50" height="50"/></svg>)");
    WriteContent("sprites/none.svg", R"(<svg viewBox="0 0 100 50"></svg>)");
    const Ref<Object> sprite = Spawn(R"({"SpriteRenderer": {"sprite": "middle", "width": 8}})");
    constexpr float kPixel = 0.2f;  // of the sprite's picture, which is painted about 40 pixels wide for this camera
    // The rectangle fills the middle half of the picture, so 4 of the 8 units remain, plus one
    // pixel on either side. The full height of 4 stays.
    EXPECT_THAT(Extent(*sprite).Size(), IsNear({4 + 2 * kPixel, 4, 0}, 0.05f));
    // Equal sides are cut off here, and the rest must not shift.
    EXPECT_THAT(Extent(*sprite).Center(), IsNear(sprite->Position(), 0.01f));
    EXPECT_TRUE(Corners(*Spawn(R"({"SpriteRenderer": {"sprite": "none", "width": 8}})")).empty());
}

TEST_F(EffectsTest, EverySharedEffectShowsSomethingWithoutUsingTheGamesRandomNumbers) {
    Random::Seed(7);
    // The first number after seeding is noted, and the same seed is set again. Had an effect drawn
    // from the shared generator in between, the number at the end would differ.
    const int expected = Random::Int(0, kMaxInt);
    Random::Seed(7);
    for (const std::string& name : Content::Names("templates/fx", ".json")) {
        const Ref<Object> effect = Spawn(fmt::format(R"({{"base": "fx/{}"}})", name));
        effect->Show();
        for (int frame = 0; frame < 4; frame++) {
            // A trail has no length unless its object moves.
            effect->MoveBy({0, 0, 1});
            RunFrames(1);
        }
        // An object without a renderer of its own is passed over, and this has to be asked first
        // because Corners needs one.
        EXPECT_FALSE(effect->Has<Renderer>() && Corners(*effect).empty()) << name;
    }
    EXPECT_EQ(Random::Int(0, kMaxInt), expected);
}

}  // namespace
