/*
 * Shows small animation graphs, written as JSON, on a test actor and compares its parts with
 * values worked out by hand. A test spawns the actor, then either poses it at a chosen time or
 * runs it for some ticks. Expected numbers build on the rest pose, in which Body stands at y 2
 * with a y scale of 2. The later tests cover what happens between states: blending, adding up, and
 * going back to rest.
 */
#include "engine/render/Model.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/animation/AnimationTest.h"
#include "tests/engine/animation/Dial.h"

namespace {

class ClipTest : public AnimationTest {
protected:
    /// One state, a second long, with those members.
    void SpawnClip(const std::string& members) { SpawnActor(R"({"states": {"Only": {)" + members + "}}}"); }

    // The step of zero seconds writes the pose for the time given to Play without moving past it.
    void ShowAt(float time) {
        animator->Play("Only", time);
        animator->Step(0);
    }

    // Measured from 0, so that a pitch of 340 reads as -20.
    float Pitch(const char* part) const { return DeltaAngle(0, body->Find(part)->LocalEulerAngles().x); }
};

TEST_F(ClipTest, TracksGiveTheirValues) {
    struct Case {
        const char* track;
        bool loops;
        // In each pair x is the time in seconds and y the offset from Body's rest height.
        std::vector<Vec2> offsetsByTime;
    };
    // InQuad at half time gives 0.5 * 0.5 * 4 = 1. Looping keys head back to rest after the last
    // one, so 0.875, halfway from -4 to 0, gives -2. Two hops between 0.5 and 0.9 last 0.2 each
    // and peak at 0.6 and 0.8. A spin does not wrap with the loop: 5 * (2 + 0.2) = 11. The
    // absolute key runs from the rest height 2 to 10, so halfway it is at 6, an offset of 4.
    const Case cases[] = {
        {"3", false, {{0, 3}, {2, 3}}},
        {R"([[0.5, 4, "Linear"], [0.75, 8, "Step"]])", false, {{0, 0}, {0.25, 2}, {0.7, 4}, {0.75, 8}, {3, 8}}},
        {R"([[1, 4, "InQuad"]])", false, {{0.5, 1}, {1, 4}}},
        {R"({"keys": [[0.25, 4], [0.75, -4]], "ease": "Linear"})", true, {{0.125, 2}, {0.875, -2}, {2.25, 4}}},
        {R"({"keys": [[0, 0], [1, 4]], "ease": "Linear", "cycles": 2})", false, {{0.75, 2}, {1, 4}, {2, 4}}},
        {R"({"wave": 2, "value": 1})", true, {{0, 1}, {0.25, 3}, {1.75, -1}}},
        {R"({"wave": 2, "fade": true})", false, {{0.25, 1.5}, {1.25, 0}}},
        {R"({"wave": 2, "period": 4})", false, {{3, -2}}},
        {R"({"hop": 2, "cycles": 2, "during": [0.5, 0.9]})", false, {{0.3, 0}, {0.6, 2}, {0.8, 2}, {0.95, 0}}},
        {R"({"spin": 5, "phase": 0.2})", true, {{2, 11}}},
        {R"({"shake": 5})", false, {{1, 0}}},
        {R"({"keys": [[1, 10, "Linear"]], "absolute": true})", false, {{0.5, 4}, {1, 8}}},
    };
    for (const auto& [track, loops, offsets] : cases) {
        SpawnClip(fmt::format(R"("loop": {}, "parts": {{"Body": {{"y": {}}}}})", loops, track));
        for (const Vec2& expected : offsets) {
            ShowAt(expected.x);
            EXPECT_THAT(body->LocalPosition(), IsNear({0, 2 + expected.y, 0})) << track << " at " << expected.x;
        }
    }
}

TEST_F(ClipTest, ShakesFillTheirRange) {
    SpawnClip(R"("loop": true, "parts": {"Body": {"x": {"shake": 2}}})");
    Bounds reach;
    for (int frame = 0; frame < 100; ++frame) {
        Tick();
        reach.Include(body->LocalPosition());
    }
    // The tolerance is the check: both sides must reach at least 1.2 but not pass 2, the size of
    // the shake.
    EXPECT_THAT(reach.min, IsNear({-1.6f, 2, 0}, 0.4f));
    EXPECT_THAT(reach.max, IsNear({1.6f, 2, 0}, 0.4f));
}

TEST_F(ClipTest, ChannelsBuildOnTheRestPoseOfEachPartNamed) {
    SpawnClip(R"("parts": {"Body": {"scale": 1.5, "squash": 0.25, "pitch": 90},
        "Leg*, Tail?": {"pitch": {"value": 20, "mirror": true}}, "Rider/Head": {"move": [1, 2, 3]},
        "Gun, Spark": {"z": {"spin": 4, "stagger": 0.5}}})");
    // Turned before the first pose is shown, so this roll is part of the rest that the pitch
    // builds on.
    body->SetLocalEulerAngles({0, 0, 90});
    ShowAt(0.25f);
    // Scale makes 2 into 3. The squash then takes y to 3 * 0.25 and widens x and z to 3 /
    // sqrt(0.25), which keeps the volume at 27.
    EXPECT_THAT(body->LocalScale(), IsNear({6, 0.75f, 6}));
    EXPECT_LT(Angle(body->LocalRotation(), Euler(0, 0, 90) * Euler(90, 0, 0)), 0.1f);
    EXPECT_THAT(Vec3(Pitch("LegL"), Pitch("LegR"), Pitch("LegL/LegTip")), IsNear({20, -20, 0}));
    EXPECT_THAT(body->Find("Rider/Head")->LocalPosition(), IsNear({1, 2, 3}));
    // The stagger puts the second part half a second ahead: 4 * 0.25 = 1 against 4 * (0.25 + 0.5)
    // = 3.
    EXPECT_EQ(body->Find("Gun")->LocalPosition().z, 1);
    EXPECT_EQ(body->Find("Spark")->LocalPosition().z, 3);
}

TEST_F(ClipTest, KeysFieldsAndFlagsAndReturnsThemToRest) {
    SpawnActor(R"({"states": {"Only": {"ease": "Linear", "parts": {
        "Body": {"Dial.level": [[1, 8]], "Dial.color": [[1, "#FF000000"]], "Dial.label": [[0.3, "hit"]]},
        ".": {"Dial.color.a": 0.25, "Dial.enabled": false},
        "Spark": {"active": [[0.3, true], [0.6, false]]}}}, "Other": {}}})");
    const Ref<Dial> dial = body->Get<Dial>();
    const Ref<Object> spark = body->Find("Spark");
    ShowAt(0.2f);
    EXPECT_EQ(dial->label, "rest");
    EXPECT_FALSE(spark->IsActive());
    ShowAt(0.5f);
    // Halfway from the rest level 4 to 8, whereas the text below switches at its key.
    EXPECT_EQ(dial->level, 6);
    EXPECT_EQ(dial->color, (Color{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(dial->label, "hit");
    EXPECT_EQ(actor->Get<Dial>()->color, kWhite.WithAlpha(0.25f));
    EXPECT_FALSE(actor->Get<Dial>()->IsEnabled());
    EXPECT_TRUE(spark->IsActive());

    animator->Play("Other");
    Tick();
    EXPECT_EQ(dial->level, 4);
    EXPECT_EQ(dial->color, kWhite);
    EXPECT_EQ(dial->label, "rest");
    EXPECT_TRUE(actor->Get<Dial>()->IsEnabled());
    EXPECT_FALSE(spark->IsActive());

    // Stepping on and then hiding must both cope with a keyed part that was destroyed in the
    // middle of the clip.
    ShowAt(0.5f);
    body->Destroy();
    Advance(0.3f);
    actor->Hide();
}

TEST_F(ClipTest, KeysAnchoredPositionsAndOwnMaterials) {
    WriteContent("materials/test.json", "{}");
    const Ref<Object> panel = Spawn(R"({"RectTransform": {"size": [400, 200]}, "children": [
        {"name": "Card", "RectTransform": {"anchor": "TopLeft"}, "Model": {"materials": ["test"]}}],
        "Animator": {"graph": {"always": {"Card": {"x": {"value": 30, "absolute": true},
                                                   "Material._Color": "#FF0000"}}}}})");
    Tick();
    const Ref<Object> card = panel->Find("Card");
    // The top left anchor is at (-200, 100) from the panel's middle, and the absolute 30 counts
    // from there.
    EXPECT_THAT(card->LocalPosition(), IsNear({-170, 100, 0}));
    EXPECT_EQ(card->Get<Model>()->SharedMaterial().GetColor(), Color::Hex(0xFF0000));
    EXPECT_EQ(Material::Load("test").GetColor(), kWhite);
}

TEST_F(ClipTest, BlendsBetweenStatesAndLeavesTheRestToTheGame) {
    SpawnActor(R"({"parameters": {"StateI": "int"}, "blend": 0.2, "states": {
        "Idle": {"when": {"StateI": 1}},
        "Flip": {"when": {"StateI": 2}, "parts": {"Body": {"y": 4, "scaleY": 2}, "Gun": {"pitch": 340}}}}})");
    animator->SetInteger("StateI", 2);
    Tick();
    EXPECT_EQ(body->LocalPosition().y, 6) << "nothing to blend from yet";

    body->SetLocalScale({-2, 1, 2});
    body->SetLocalEulerAngles({0, 180, 0});
    animator->SetInteger("StateI", 1);
    Tick();
    EXPECT_EQ(State(), "Idle");
    // One tick is a quarter of the blend: y goes from 6 towards 2, and the gun from -20 towards 0
    // by the short way.
    EXPECT_NEAR(body->LocalPosition().y, 5, 1e-4f);
    EXPECT_NEAR(Pitch("Gun"), -15, 1e-2f);
    Advance(0.2f);
    EXPECT_EQ(body->LocalPosition().y, 2);
    // Flip keys scaleY alone, so y returns to rest while the x and z set from outside stay.
    EXPECT_EQ(body->LocalScale(), Vec3(-2, 2, 2));
    EXPECT_THAT(body->Forward(), IsNear(-kForward));

    body->Find("Gun")->SetLocalEulerAngles({30, 0, 0});
    Tick();
    EXPECT_NEAR(Pitch("Gun"), 30, 1e-2f);
    animator->SetInteger("StateI", 2);
    Advance(0.1f);
    EXPECT_NEAR(body->LocalPosition().y, 4, 1e-4f);
    actor->Hide();
    // Hiding drops the half-done blend. The gun returns to the 30 set during Idle, so rest is not
    // a pose taken once at spawning.
    EXPECT_EQ(body->LocalPosition().y, 2);
    EXPECT_NEAR(Pitch("Gun"), 30, 1e-2f);
}

TEST_F(ClipTest, TracksThatAlwaysRunIgnoreTheStateAndFollowParameters) {
    SpawnActor(R"({"parameters": {"Forward": "float"},
        "always": {"Gun": {"pitch": {"spin": 40, "rate": "Forward"}}, "Body": {"z": {"value": 3, "times": "Forward"}}},
        "clips": {"lean": {"parts": {"Body": {"z": 1}}}},
        "states": {"First": {}, "Second": {"clip": "lean", "parts": {"Body": {"z": 10}}}}})");
    animator->SetFloat("Forward", 2);
    Advance(0.5f);
    EXPECT_NEAR(Pitch("Gun"), 40, 1e-2f);
    animator->Play("Second");
    animator->SetFloat("Forward", -1);
    Advance(0.25f);
    // The rate adds up over time, so changing it causes no jump: 40 * 2 * 0.5 = 40, then 40 - 40 *
    // 0.25 = 30.
    EXPECT_NEAR(Pitch("Gun"), 30, 1e-2f);
    // The state's 10, its clip's 1 and the constant track's 3 * -1 add up.
    EXPECT_EQ(body->LocalPosition().z, 8);
}

}  // namespace
