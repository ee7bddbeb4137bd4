/*
 * Pins down the conventions of the core helpers with worked values: rotations, easing, curves,
 * random numbers, text and JSON. Many cases sit at the edge of a rule, such as zero vectors,
 * parameters outside 0 to 1, reversed bounds or broken bytes, since other code may depend on what
 * happens there. The tests share no state and can run in any order.
 */
#include "engine/core/Ease.h"
#include "engine/core/Math.h"

#include <chrono>
#include <set>
#include <tuple>

#include "engine/core/Curve.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "tests/support/EngineTest.h"

TEST(Math, AnglesFollowTheLeftHandedWorld) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
    EXPECT_THAT(Euler(0, 270, 0) * kForward, IsNear(-kRight));
    EXPECT_THAT(Euler(0, 270, 0) * kRight, IsNear(kForward));
    // Roll first, then pitch, then yaw.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
}

TEST(Math, AnglesReadBackWithinOneTurn) {
    // Angles read back lie from 0 up to 360, so -30 becomes 330. A pitch of 120 is the same
    // rotation as 60 with yaw and roll turned by 180. At a pitch of 90 yaw and roll turn about one
    // axis, and the roll is expected to read as 0.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-30, -90, -1}, {330, 270, 359}}, {{0, 360, 0}, {0, 0, 0}},
        {{0, 180, 0}, {0, 180, 0}},   {{90, 40, 0}, {90, 40, 0}},        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& [written, read] : cases) {
        EXPECT_THAT(EulerAngles(Euler(written)), IsNear(read, 0.01f)) << ToString(written);
    }
}

TEST(Math, DegenerateDirectionsAreHarmless) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
    EXPECT_THAT(LookRotation(-kForward) * kUp, IsNear(kUp));
    // Opposite directions leave the axis of the turn open; whichever is picked, the result must
    // point down.
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp));
    // A zero vector has no direction to turn from, so the result is the straight halfway point.
    EXPECT_THAT(Slerp(kZero, kUp, 0.5f), IsNear(kUp * 0.5f));
}

TEST(Math, InterpolationClampsAndSlerpKeepsTheLength) {
    EXPECT_EQ(Lerp(1, 3, 2.0f), 3);
    EXPECT_EQ(Lerp(kZero, kOne, -1), kZero);
    // Direction and length are blended separately: halfway between the lengths 2 and 4 is 3, where
    // a straight blend would come out shorter.
    EXPECT_THAT(Slerp(kRight * 2.0f, kForward * 4.0f, 0.5f), IsNear(Normalized(kRight + kForward) * 3.0f));
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_TRUE(Near(kOne, kOne + Vec3(0, 9e-6f, 0)));
    EXPECT_FALSE(Near(kOne, kOne + Vec3(0, 2e-5f, 0)));
    EXPECT_EQ(ToInt(-2.9f), -2);
    // Infinity must be caught before the conversion, as casting it to int is undefined in C++.
    EXPECT_EQ(ToInt(kInfinity), kMaxInt);
}

TEST(Math, ABoxHasEightDifferentCornersThatSpanIt) {
    const Bounds box{Vec3(-1, 2, 3), Vec3(4, 5, 6)};
    std::set<std::tuple<float, float, float>> seen;
    // Has to start out empty: a box that began at the origin would reach down to y = 0, while the
    // corners start at y = 2.
    Bounds spanned;
    for (const Vec3& corner : box.Corners()) {
        seen.emplace(corner.x, corner.y, corner.z);
        spanned.Include(corner);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(spanned.min, box.min);
    EXPECT_EQ(spanned.max, box.max);
    EXPECT_EQ(box.Corners().front(), box.min);
    EXPECT_EQ(box.Corners().back(), box.max);
}

TEST(Ease, EachShapeHasItsValuesAndExactEnds) {
    // The expected values are rounded to three places, hence the tolerance. OutBack overshoots to
    // 1.064 on its way, yet beyond the ends every shape must give exactly 0 or 1.
    const std::pair<Ease, Vec2> atOneAndThreeQuarters[] = {
        {Ease::Linear, {0.25f, 0.75f}},      {Ease::InQuad, {0.0625f, 0.5625f}},  {Ease::OutQuad, {0.4375f, 0.9375f}},
        {Ease::InOutQuad, {0.125f, 0.875f}}, {Ease::OutCubic, {0.578f, 0.984f}},  {Ease::InOutSine, {0.146f, 0.854f}},
        {Ease::OutBack, {0.817f, 1.064f}},   {Ease::OutBounce, {0.473f, 0.973f}},
    };
    for (const auto& [ease, expected] : atOneAndThreeQuarters) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Eased(ease, 0.25f), expected.x, 1e-3f);
        EXPECT_NEAR(Eased(ease, 0.75f), expected.y, 1e-3f);
        EXPECT_EQ(Eased(ease, -1), 0);
        EXPECT_EQ(Eased(ease, 2), 1);
    }
}

TEST(Curve, FollowsItsKeysAndClampsAtItsEnds) {
    const Curve curve = Curve::FromJson(Json::Parse(R"([[0, 2], [1, 4], [2, 0, "InQuad"]])"));
    // The ease written at a key shapes the stretch that leads to it. At 1.5 InQuad has covered a
    // quarter of the way from 4 to 0, which gives 3; a straight line would give 2.
    for (const Vec2& point : {Vec2(-1, 2), Vec2(0.5f, 3), Vec2(1, 4), Vec2(1.5f, 3), Vec2(2, 0), Vec2(9, 0)}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(point.x), point.y) << point.x;
    }
    EXPECT_THROW(Curve::FromJson(Json::Parse("[[1, 0], [0, 1]]")), ContentError);
}

TEST(Random, KeepsToItsBoundsAndRepeatsWithItsSeed) {
    RandomSequence first(7);
    RandomSequence second(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int number = first.Int(-1, 3);
        // Bounds may be given in reverse. Both sequences must draw in the same order, an Int and
        // then a Float, or they drift apart.
        const float reversed = first.Float(5, 2);
        drawn.insert(number);
        EXPECT_EQ(number, second.Int(-1, 3));
        EXPECT_EQ(reversed, second.Float(5, 2));
        EXPECT_TRUE(reversed >= 2 && reversed <= 5);
    }
    // The upper bound of Int is left out, so 3 never appears; the next line shows that an empty
    // range gives its lower bound.
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(first.Int(4, 4), 4);
}

TEST(Strings, NumbersMustFillTheText) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-0.5"), -0.5f);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "1.5", "12a", "+-1", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
}

TEST(Strings, Utf8MakesARoundTripAndSurvivesBadBytes) {
    EXPECT_EQ(DecodeUtf8("aé坦😀"), U"aé坦😀");
    EXPECT_EQ(EncodeUtf8(U"aé坦😀"), "aé坦😀");
    // E5 9D starts a character of three bytes that the z breaks off. The two become a single
    // replacement mark, the z survives, and the stray 80 gets a mark of its own.
    EXPECT_EQ(DecodeUtf8("\xE5\x9Dz\x80"), U"\uFFFDz\uFFFD");
}

TEST(Json, PrintsFloatsInTheirShortestFormAndRefusesHostileText) {
    EXPECT_EQ(Json::MakeArray({6.0f, 0.1f, "a\"b", kInfinity}).Dump(), R"([6,0.1,"a\"b","inf"])");
    const std::string negativeZero = Json::TryParse("[-0.0]")->Dump();
    // Printed without its sign, so that reading and printing again changes nothing.
    EXPECT_EQ(negativeZero, "[0]");
    EXPECT_EQ(Json::TryParse(negativeZero)->Dump(), negativeZero);
    // Nothing at all, an object cut short, and lists nested 100000 deep, which must fail without
    // exhausting the stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(100000, '[')}) {
        EXPECT_FALSE(Json::TryParse(text));
    }
}

TEST(Json, AnObjectOfManyKeysIsReadAtOnce) {
    // A search of the members for each key made this take minutes.
    std::string text = "{";
    for (int i = 0; i < 200000; ++i) {
        text += fmt::format(R"("k{}": {},)", i, i);
    }
    // Repeats a key that is already there: Parse refuses it, while TryParse keeps the last value
    // in the first one's place. So the count stays at 200000 and member 7 reads "again".
    text += R"("k7": "again"})";
    const auto start = std::chrono::steady_clock::now();
    const std::optional<Json> read = Json::TryParse(text);
    EXPECT_THROW(Json::Parse(text), ContentError);
    // The limit covers both readings above, the lenient and the strict.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Count(), 200000);
    EXPECT_EQ(read->Members()[7], Json::Member("k7", "again"));
    EXPECT_EQ(Json::TryParse(R"({"b": 1, "a": 2, "b": 3})")->Dump(), R"({"b":3,"a":2})");
}

TEST(Json, ChangingACopyLeavesTheOriginalAlone) {
    const Json original = Json::Parse(R"({"a": [1]})");
    Json copy = original;
    copy.Set("a", 2);
    EXPECT_EQ(original.Dump(), R"({"a":[1]})");
    EXPECT_EQ(copy.Dump(), R"({"a":2})");
}
