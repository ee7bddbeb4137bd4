#include "engine/render/Graphics.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <ranges>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/KeptStretch.h"
#include "engine/render/Lightmaps.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Portrait.h"
#include "engine/render/Quality.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/stage/Scenery.h"
#include "engine/render/stage/Sky.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kPaper{255, 255, 255, 255};

MATCHER_P(Shows, expected, "") {
    *result_listener << fmt::format("which is {}, {}, {}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - expected.r) + std::abs(arg.g - expected.g) + std::abs(arg.b - expected.b) < 12;
}

/// A square that faces the camera, as a canvas or a particle would draw it.
class Card : public Drawable {
public:
    Paint paint;
    Color color;

    void Submit(DrawList& list) override {
        const auto corner = [&](float u, float v) {
            return FlatVertex{Owner().Position() + Vec3(0, 4 - 8 * v, 8 * u - 4), {u, v}, color};
        };
        list.AddQuad(paint, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
};

/// A page of light, 8 by 8, that halves the light in its top left `columns` x `rows` and leaves it elsewhere.
Bitmap PageHalvingTheLight(int columns, int rows) {
    Bitmap page(8, 8, Pixel{128, 128, 128, 255});
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            page.At(x, y) = {32, 64, 128, 255};
        }
    }
    return page;
}

/// The game's camera over white paper; at x = 0 it sees z from -16 to 16 and y from -9 to 9.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() {
        Screen::SetMode({320, 180});
        camera = Spawn(R"({"at": [50, 0, 0], "turn": [0, 270, 0],
                           "Camera": {"fieldOfView": 20.4, "background": "#FFFFFF", "cullingMask": "Default"}})")
                     ->Get<Camera>();
    }

    /// A ball of radius 3 in one plain colour, with no outline.
    Ref<Object> Ball(const std::string& color, Vec3 position, Ref<Object> parent = nullptr) {
        const Ref<Object> ball = Spawn(
            fmt::format(R"({{"Model": {{"shapes": {{"ball": 3, "color": "{}", "unlit": 1, "outline": 0}}}}}})", color),
            parent);
        ball->SetPosition(position);
        return ball;
    }

    /// What a fight keeps behind it: a sky, and a painted layer with a ball far off; and a red ball and a blue one
    /// before them, which the tests stand or move.
    struct KeptScene {
        Ref<Object> layer;
        Ref<Object> red;
        Ref<Object> blue;
    };

    KeptScene SpawnKeptScene() {
        Painter::Get().KeepBackdrops(true);  // with no picture kept from a test before, nor its wait for models to join
        Graphics::ShowsMenu(false);
        Spawn(R"({"Sky": {"colors": ["#2060FF", "#C0E0FF"]}})");
        const Ref<Object> layer = Spawn(R"({"Scenery": {"painted": true}})");
        Ball("#00FF00", {-150, 2, -12}, layer);
        return {layer, Ball("#FF0000", {0, 0, 8}), Ball("#0000FF", {-10, 1, -5})};
    }

    Card& AddCard(Color color, Vec3 position, int order, Paint paint = {}) {
        const Ref<Object> object = Object::Create("Card");
        object->SetPosition(position);
        Card& card = *object->Add<Card>();
        card.color = color;
        card.sortingOrder = order;
        card.paint = std::move(paint);
        return card;
    }

    Pixel At(const Bitmap& picture, Vec3 point) const {
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        return picture.At(ToInt(pixel.x), picture.height - 1 - ToInt(pixel.y));
    }

    Pixel Seen(Vec3 point) const { return At(Graphics::TakePicture(), point); }

    /// Draws frames, changing the scene before each, and gives each one's picture with the triangles drawn for it.
    static std::vector<std::pair<Bitmap, int>> DrawnFrames(int count, const std::function<void(int)>& change) {
        std::vector<std::pair<Bitmap, int>> drawn;
        for (int frame = 0; frame < count; frame++) {
            change(frame);
            const int triangles = Graphics::DrawFrame().triangles;
            drawn.emplace_back(Graphics::TakePlayPicture(), triangles);
        }
        return drawn;
    }

    Ref<Camera> camera;
};

TEST_F(GraphicsTest, AnUndrawnRunNeedsNoGraphicsAndBuildsNoMeshes) {
    const int meshes = ShapeMeshes::Count();
    const bool hadContext = Window::HasContext();
    Ball("#FF0000", kZero, Spawn(R"({"Scenery": {}})"));
    Texture(4, 4).Update(0, 0, Bitmap(4, 4));
    RunFrames(3);
    EXPECT_EQ(Window::HasContext(), hadContext);
    EXPECT_EQ(ShapeMeshes::Count(), meshes);
}

TEST_F(GraphicsTest, TheLightComesFromTheUpperLeftAndTheOutlineSurroundsTheModelHoweverItIsMirrored) {
    const Ref<Object> ball = Spawn(R"({"Model": {"shapes": {"ball": 8, "color": "#80C0C0", "gloss": 0}}})");
    for (const Vec3& scale : {Vec3(1), Vec3(1, 1, -1), Vec3(-1, 1, 1), Vec3(-1)}) {
        ball->SetLocalScale(scale);
        const Bitmap picture = Graphics::TakePicture();
        EXPECT_GT(At(picture, {0, 4, -4}).g, 180);
        EXPECT_LT(At(picture, {0, -5, 4}).g, 140);
        int darkest = 255;
        for (int x = 0; x < picture.width / 2; x++) {
            darkest = std::min<int>(darkest, picture.At(x, picture.height / 2).g);
        }
        EXPECT_LT(darkest, 160) << "no outline on the lit side";
    }
    ball->SetLocalScale(0);
    EXPECT_THAT(Seen(kZero), Shows(kPaper));
}

TEST_F(GraphicsTest, AStillSceneIsCopiedUntilAnythingThatItShowsChanges) {
    Graphics::CopyStillScenesOffscreen(true);
    const Ref<Object> ball = Ball("#FF0000", {0, 0, 8});
    Texture picture(Bitmap(2, 2, kGreen));
    Card& card = AddCard(kWhite, {0, 0, -8}, 0, {.texture = picture});
    const auto copiesOnceStill = [&](const std::string& change) {
        EXPECT_GT(Graphics::DrawFrame().triangles, 0) << change << ": drawn at once";
        Graphics::DrawFrame();  // drawn in full and kept, unless only the change was drawn the first time
        EXPECT_EQ(Graphics::DrawFrame().triangles, 0) << change << ": copied the third time";
    };
    copiesOnceStill("the first frame");
    const Bitmap copied = Graphics::TakePlayPicture();
    EXPECT_THAT(At(copied, {0, 0, 8}), Shows(kRed));
    EXPECT_THAT(At(copied, {0, 0, -8}), Shows(kGreen));
    EXPECT_THAT(At(copied, {0, 6, 0}), Shows(kPaper));

    const std::pair<std::string, std::function<void()>> changes[] = {
        {"a model moved",
         [&] {
             ball->MoveBy({0, 0.01f, 0});
         }},
        {"a material's colour", [&] { ball->Get<Model>()->OwnMaterial().SetColor("_Color", Color::Hex(0x808080)); }},
        {"a flat colour", [&] { card.color = Color::Hex(0xFF0000); }},
        {"a texture's pixels", [&] { picture.Update(0, 0, Bitmap(1, 1, kBlue)); }},
        {"the camera moved",
         [&] {
             camera->Owner().MoveBy({0, 0, 0.01f});
         }},
        {"the camera's ground", [&] { camera->background = Color::Hex(0xFFFF00); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        copiesOnceStill(change);
    }

    constexpr Pixel kDarkRed{128, 0, 0, 255};
    EXPECT_THAT(At(Graphics::TakePlayPicture(), {0, 0, 8}), Shows(kDarkRed)) << "after the changes";

    // What moves in a camera above still draws itself over the copy.
    const Ref<Camera> over = camera->Owner().Copy()->Get<Camera>();
    over->cullingMask = LayerMask::Of("UI");
    over->background = kClear;
    over->depth = 1;
    const Ref<Object> mover = Ball("#0000FF", {0, 5, 0}, Spawn(R"({"layer": "UI"})"));
    ball->MoveBy({0, -0.01f, 0});
    const int both = Graphics::DrawFrame().triangles;
    for (int frame = 0; frame < 3; frame++) {
        mover->MoveBy({0, 0, 0.5f});
        const int drawn = Graphics::DrawFrame().triangles;
        if (frame > 0) {
            EXPECT_LT(drawn, both) << "frame " << frame;
        }
    }
    const Bitmap layered = Graphics::TakePlayPicture();
    EXPECT_THAT(At(layered, {0, 0, 8}), Shows(kDarkRed)) << "the lower camera's copy";
    EXPECT_THAT(At(layered, mover->Position()), Shows(kBlue)) << "the upper camera's picture";
    Graphics::CopyStillScenesOffscreen(false);
}

// Frames copied or drawn in part tell the quality governor nothing: a screen at rest would keep the step at which it
// came to rest. While the governor wants it (below the window's size, in software), such a screen draws a whole round
// of frames in full now and then for it to judge; at the quality where the machine starts, a round could only cost.
TEST_F(GraphicsTest, AScreenAtRestAtTheQualityWhereTheMachineStartsDrawsNoRoundInFull) {
    Graphics::CopyStillScenesOffscreen(true);
    Ball("#FF0000", {0, 0, 8});
    std::vector<int> drawn;
    constexpr int kFrames = 2 * 490;
    for (int frame = 0; frame < kFrames; frame++) {
        if (Graphics::DrawFrame().triangles > 0) {
            drawn.push_back(frame);
        }
    }
    // The first two frames draw and keep the picture, which is copied from then on.
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1));
}

TEST_F(GraphicsTest, AFrameThatChangedInPlacesIsRedrawnOnlyThereAndShowsWhatAFullDrawShows) {
    Screen::SetMode({1280, 720});  // where outlines are at their full width
    Graphics::CopyStillScenesOffscreen(true);
    const auto outlined = [&](Vec3 position) {
        const Ref<Object> ball = Spawn(R"({"Model": {"shapes": {"ball": 2, "color": "#FF8000", "outline": 8}}})");
        ball->SetPosition(position);
        return ball;
    };
    const Ref<Object> left = outlined({0, 3, -11});
    const Ref<Object> right = outlined({0, -3, 11});
    const Ref<Object> fading = Ball("#0000FF", {0, 5, 4});
    Card& card = AddCard(Color::Hex(0x00FF00), {0, -2, -3}, 1, {.depthTest = false});
    const Vec3 stack(0, -4, 8);  // two cards, one over the other
    Card* under = &AddCard(kWhite, stack, 2, {.depthTest = false});
    AddCard(Color::Hex(0x0000FF), stack, 2, {.depthTest = false});
    Ref<Object> newcomer;
    const auto differingPixels = [](const Bitmap& one, const Bitmap& other) {
        int differing = 0;
        for (size_t pixel = 0; pixel < one.pixels.size(); pixel++) {
            differing += one.pixels[pixel] == other.pixels[pixel] ? 0 : 1;
        }
        return differing;
    };

    const std::tuple<std::string, std::function<void()>, bool> changes[] = {
        {"a model moved",
         [&] {
             left->MoveBy({0, 0.5f, 0.7f});
         },
         true},
        {"a model appeared",
         [&] {
             newcomer = Ball("#00FFFF", {0, -5, 2});
         },
         true},
        {"a model vanished", [&] { newcomer->Hide(); }, true},
        {"a model's colour", [&] { fading->Get<Model>()->OwnMaterial().SetColor("_Color", kWhite.WithAlpha(0.5f)); },
         true},
        {"a flat colour", [&] { card.color = Color::Hex(0xFF00FF); }, true},
        {"two models far apart",
         [&] {
             left->MoveBy({0, -0.3f, 0.2f});
             right->MoveBy({0, 0.4f, -0.3f});
         },
         true},
        {"the same two cards, the other one over",
         [&] {
             under->Owner().Hide();
             under = &AddCard(kWhite, stack, 2, {.depthTest = false});
         },
         false},
        {"the camera moved",
         [&] {
             camera->Owner().MoveBy({0, 0.5f, 0});
         },
         false},
    };
    for (const auto& [change, make, inPart] : changes) {
        Graphics::DrawFrame();
        const int whole = Graphics::DrawFrame().triangles;  // keeps the picture
        make();
        const int drawn = Graphics::DrawFrame().triangles;
        if (inPart) {
            EXPECT_LT(drawn, whole) << change << ": drawn only where it changed";
        } else {
            EXPECT_EQ(drawn, whole) << change << ": drawn in full";
        }
        const Bitmap kept = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(false);
        const Bitmap full = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(true);
        EXPECT_EQ(differingPixels(kept, full), 0) << change;
    }
    Graphics::CopyStillScenesOffscreen(false);
}

// A role on a turntable changes in two rectangles that overlap, where each would draw both balls again.
TEST_F(GraphicsTest, TwoChangedModelsThatOverlapAreRedrawnInOneRectangleOnceEachAndAsAFullDrawShows) {
    Screen::SetMode({1280, 720});
    Graphics::CopyStillScenesOffscreen(true);
    const Ref<Object> lower = Ball("#FF8000", {0, -1.5f, -1.5f});
    const Ref<Object> upper = Ball("#0080FF", {0, 1.5f, 1.5f});  // its square overlaps a quarter of the other's
    Ball("#00FF00", {0, 5, 12});                                 // far from both, and standing still
    Graphics::DrawFrame();
    const int whole = Graphics::DrawFrame().triangles;  // keeps the picture
    for (const Ref<Object>& ball : {lower, upper}) {
        ball->Get<Model>()->OwnMaterial().SetColor("_Color", Color::Hex(0xFF00FF));
    }
    EXPECT_EQ(Graphics::DrawFrame().triangles * 3, whole * 2) << "each changed ball drawn once";
    const Bitmap kept = Graphics::TakePlayPicture();
    Graphics::CopyStillScenesOffscreen(false);
    EXPECT_EQ(Graphics::TakePlayPicture().pixels, kept.pixels);
}

// Under a pop-up, most of what moves behind it lies under its opaque panel, where nothing that shows changes.
TEST_F(GraphicsTest, WhatMovesUnderAnOpaquePanelIsRedrawnOnlyWhereItShowsAndAsAFullDrawShows) {
    Screen::SetMode({1280, 720});
    Graphics::CopyStillScenesOffscreen(true);
    WriteContent("sprites/panel.svg",
                 R"(<svg viewBox="0 0 60 60" border="20"><rect width="60" height="60" rx="16" fill="#3050A0"/></svg>)");
    WriteContent("sprites/ring.svg",
                 R"(<svg viewBox="0 0 60 60"><path fill-rule="evenodd" d="M0 0H60V60H0Z M6 6V54H54V6Z"/></svg>)");
    // 30 units of the canvas to one of the world at x = 0: the panel covers z from -12 to 2 and y from -5 to 5, the
    // ring z from 4 to 14, with its hole from 5 to 13.
    const Ref<Object> canvas = Spawn(R"({"base": "ui/root"})")->Find("Canvas");
    Spawn(R"({"size": [420, 300], "at": [-150, 0], "Image": "panel"})", canvas);
    Spawn(R"({"size": [300, 300], "at": [270, 0], "Image": "ring"})", canvas);
    const Ref<Object> under = Ball("#FF0000", {0, 0, -5});
    const Ref<Object> atTheCorner = Ball("#00FF00", {0, 7.1f, -14.1f});  // its edge runs through the corner
    const Ref<Object> inTheHole = Ball("#FF00FF", {0, 0, 9});
    const auto uiBall = [&](const std::string& at, const std::string& color) {
        return Spawn(fmt::format(R"({{"at": {}, "scale": 40,
                                     "Model": {{"shapes": {{"ball": 1, "color": "{}", "unlit": 1, "outline": 0}}}}}})",
                                 at, color),
                     canvas);
    };
    const Ref<Object> over = uiBall("[-150, 0, 0]", "#FFFF00");
    over->Get<Model>()->sortingOrder = 2;
    RunFrames(1);
    const auto differingPixels = [](const Bitmap& one, const Bitmap& other) {
        return std::ranges::count_if(std::views::iota(size_t{0}, one.pixels.size()),
                                     [&](size_t pixel) { return one.pixels[pixel] != other.pixels[pixel]; });
    };

    enum class Redrawn { Nothing, InPart };
    const auto expectMoved = [&](const std::string& where, const Ref<Object>& ball, Vec3 by, Redrawn redrawn) {
        Graphics::DrawFrame();
        const int whole = Graphics::DrawFrame().triangles;  // keeps the picture
        ball->MoveBy(by);
        RunFrames(1);
        const int drawn = Graphics::DrawFrame().triangles;
        if (redrawn == Redrawn::Nothing) {
            EXPECT_EQ(drawn, 0) << where;
        } else {
            EXPECT_GT(drawn, 0) << where;
            EXPECT_LT(drawn, whole) << where;
        }
        const Bitmap kept = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(false);
        const Bitmap full = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(true);
        EXPECT_EQ(differingPixels(kept, full), 0) << where;
    };
    expectMoved("under the panel", under, {0, 0.5f, 0.7f}, Redrawn::Nothing);
    expectMoved("under the panel's rounded corner", atTheCorner, {0, -0.3f, 0.3f}, Redrawn::InPart);
    expectMoved("under the hole in a panel", inTheHole, {0, 0.4f, 0.3f}, Redrawn::InPart);
    expectMoved("over the panel, which comes first", over, {20, 10, 0}, Redrawn::InPart);

    // A see-through model drawn over the panel is hidden where a model under it, nearer the eye, left its depths.
    const Ref<Object> nearer = uiBall("[-270, 60, -100]", "#00FF00");
    const Ref<Object> seeThrough = uiBall("[-270, 30, 0]", "#FF0000");
    seeThrough->Get<Model>()->OwnMaterial().SetColor("_Color", kWhite.WithAlpha(0.5f));
    seeThrough->Get<Model>()->sortingOrder = 1;
    expectMoved("under the panel, nearer than a see-through model over it", nearer, {0, -40, 0}, Redrawn::InPart);
    Graphics::CopyStillScenesOffscreen(false);
}

// A result screen's ground paints over all of the picture: the paused fight under it, in its own camera and in the
// panels' before the ground, is not drawn, unless the ground lets it show or something over it tests the depths that
// what it hides left.
TEST_F(GraphicsTest, WhatAQuadOverAllOfThePicturePaintsOverIsNotDrawn) {
    WriteContent("sprites/glow.svg", R"svg(<svg viewBox="0 0 64 36"><radialGradient id="g" cx="50%" cy="40%" r="70%">
        <stop offset="0" stop-color="#A8F0FF"/><stop offset="1" stop-color="#3A44C8"/></radialGradient>
        <rect width="64" height="36" fill="url(#g)"/></svg>)svg");
    WriteContent("sprites/star.svg",
                 R"(<svg viewBox="0 0 20 20"><path fill="#E0A000" d="M10 0L13 20L0 7H20L7 20Z"/></svg>)");
    const Ref<Object> canvas = Spawn(R"({"base": "ui/root"})")->Find("Canvas");
    const Ref<Object> fight = Ball("#FF0000", {0, 0, 8});
    Spawn(R"({"size": 100, "at": [0, 40], "Image": "star"})", canvas);  // the fight's panel
    const Ref<Object> ground = Spawn(R"({"anchor": "Fill", "Image": "glow"})", canvas);
    Spawn(R"({"size": 60, "at": [-100, 20], "Image": "star"})", canvas);
    RunFrames(1);
    const int groundAndOver = 4;
    const int drawn = Graphics::DrawFrame().triangles;
    EXPECT_EQ(drawn, groundAndOver) << "only the ground and the star over it";
    const Bitmap picture = Graphics::TakePlayPicture();
    EXPECT_THAT(At(picture, fight->Position()), testing::Not(Shows(kRed)));

    const auto drawsAll = [&](const std::string& what) {
        RunFrames(1);
        EXPECT_GT(Graphics::DrawFrame().triangles, groundAndOver + 2) << what;
    };
    ground->Get<Image>()->color = kWhite.WithAlpha(0.98f);
    drawsAll("a ground that lets what is under it show");
    ground->Get<Image>()->color = kWhite;
    ground->MoveBy({0, 2, 0});
    drawsAll("a ground that leaves a row of the picture");
    ground->MoveBy({0, -2, 0});

    // A see-through model over the ground is hidden where a model in the panels before the ground, nearer the eye, left
    // its depths.
    const auto uiBall = [&](const std::string& at, const std::string& color) {
        return Spawn(fmt::format(R"({{"at": {}, "scale": 40,
                                     "Model": {{"shapes": {{"ball": 1, "color": "{}", "unlit": 1, "outline": 0}}}}}})",
                                 at, color),
                     canvas);
    };
    uiBall("[-270, 60, -100]", "#00FF00");
    const Ref<Object> seeThrough = uiBall("[-270, 30, 0]", "#FF0000");
    seeThrough->Get<Model>()->OwnMaterial().SetColor("_Color", kWhite.WithAlpha(0.5f));
    seeThrough->Get<Model>()->sortingOrder = 1;
    drawsAll("a see-through model that tests the depths under the ground");
}

// A menu's backdrop, its rays and its ground stand still under what moves over them: a frame drawn in part copies their
// picture in under each rectangle that it redraws, and draws only what lies above them there.
TEST_F(GraphicsTest, WhatStandsStillUnderAllThatMovesIsCopiedInUnderTheRedrawnRectanglesAndShowsWhatAFullDrawShows) {
    Screen::SetMode({1280, 720});
    Graphics::CopyStillScenesOffscreen(true);
    WriteContent("sprites/glow.svg", R"svg(<svg viewBox="0 0 64 36"><radialGradient id="g" cx="50%" cy="40%" r="70%">
        <stop offset="0" stop-color="#A8F0FF"/><stop offset="1" stop-color="#3A44C8"/></radialGradient>
        <rect width="64" height="36" fill="url(#g)"/></svg>)svg");
    WriteContent(
        "sprites/spokes.svg",
        R"(<svg viewBox="-64 -64 128 128"><path fill="#FFF" d="M-14-64H14L-14 64H14ZM-64-14V14L64-14V14Z"/></svg>)");
    WriteContent("sprites/star.svg",
                 R"(<svg viewBox="0 0 20 20"><path fill="#E0A000" d="M10 0L13 20L0 7H20L7 20Z"/></svg>)");
    const Ref<Object> canvas = Spawn(R"({"base": "ui/root"})")->Find("Canvas");
    const Ref<Object> hidden = Spawn(R"({"size": 100, "at": [0, 100], "Image": "star"})", canvas);
    const Ref<Object> backdrop = Spawn(R"({"anchor": "Fill", "Image": "glow"})", canvas);
    Spawn(R"({"size": 1500, "Image": {"sprite": "spokes", "color": "#FFFFFF22"}})", canvas);
    const Ref<Object> ground = Spawn(
        R"({"anchor": "FillBottom", "pivot": [0.5, 0], "size": [0, 185], "Image": {"color": "#72CF45C0"}})", canvas);
    const Ref<Object> star = Spawn(R"({"size": 120, "at": [-200, 40], "Image": "star"})", canvas);
    const Ref<Object> over =
        Spawn(R"({"size": 90, "at": [250, -60], "Image": {"sprite": "star", "color": "#FF000080"}})", canvas);
    // The spokes, larger than a frame paints, come in bands over the first frames.
    for (int frame = 0; frame < 10; frame++) {
        RunFrames(1);
        Graphics::DrawFrame();
    }
    const auto differingPixels = [](const Bitmap& one, const Bitmap& other) {
        return std::ranges::count_if(std::views::iota(size_t{0}, one.pixels.size()),
                                     [&](size_t pixel) { return one.pixels[pixel] != other.pixels[pixel]; });
    };
    const auto expectAsAFullDraw = [&](const std::string& when) {
        const Bitmap kept = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(false);
        const Bitmap full = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(true);
        EXPECT_EQ(differingPixels(kept, full), 0) << when;
    };
    const auto moved = [&](const Ref<Object>& thing, Vec3 by) {
        thing->MoveBy(by);
        RunFrames(1);
        return Graphics::DrawFrame().triangles;
    };
    // A full draw forgets the picture kept; the second frame after it keeps one, and the second frame drawn in part
    // keeps what stands still under what changed in both. The same move is then drawn with fewer triangles.
    const auto expectCopiedIn = [&](const std::string& what, const std::function<int()>& move) {
        Graphics::DrawFrame();
        Graphics::DrawFrame();
        const int drawnOver = move();
        move();
        EXPECT_LT(move(), drawnOver) << what;
        expectAsAFullDraw(what);
    };
    expectCopiedIn("a star moved over what stands still", [&] { return moved(star, {30, 10, 0}); });
    expectCopiedIn("a see-through star moved over another", [&] { return moved(over, {-200, 50, 0}); });
    // What moves under the opaque backdrop shows nothing, and what lies over the backdrop stays copied in.
    expectCopiedIn("a star moved with another under the backdrop", [&] {
        hidden->MoveBy({5, 5, 0});
        return moved(star, {-30, -10, 0});
    });

    // What changes under the star in every frame, and lets what is under it show through, is drawn again wherever it is
    // redrawn, over what stays under it.
    Graphics::DrawFrame();
    Graphics::DrawFrame();
    moved(star, {-20, -10, 0});
    moved(star, {-20, -10, 0});  // keeps the ground with what stands still
    for (int frame = 0; frame < 4; frame++) {
        ground->Get<Image>()->color = Color::Hex(frame % 2 == 0 ? 0x60C040 : 0x72CF45).WithAlpha(0.75f);
        moved(star, {-20, -10, 0});
    }
    expectAsAFullDraw("the ground's colour changed in every frame");
    Graphics::DrawFrame();
    Graphics::DrawFrame();
    moved(star, {-20, -10, 0});
    moved(star, {-20, -10, 0});
    backdrop->Get<Image>()->color = Color::Hex(0xFFE0E0);
    moved(star, {-20, -10, 0});
    expectAsAFullDraw("the backdrop's colour changed");
    Graphics::CopyStillScenesOffscreen(false);
}

TEST_F(GraphicsTest, AFrameInWhichNothingChangedIsNeitherDrawnNorShownUntilAChangeOrALostPictureShowsItWhole) {
    Graphics::CopyStillScenesOffscreen(true);
    const Ref<Object> ball = Ball("#C02020", {0, 0, 0});
    Ball("#2020C0", {0, 4, 6});
    RunFrames(1);
    const auto settled = [] {
        int shown = 0;
        for (int frame = 0; frame < 4; frame++) {
            shown += Graphics::DrawFrame().isShown ? 1 : 0;
        }
        return shown;
    };
    const auto expectLeftAsShown = [](const std::string& when) {
        const FrameCost cost = Graphics::DrawFrame();
        EXPECT_FALSE(cost.isShown) << when;
        EXPECT_EQ(cost.triangles, 0) << when;
        EXPECT_EQ(cost.drawCalls, 0) << when;
    };
    EXPECT_LT(settled(), 4) << "a still screen comes to rest";
    expectLeftAsShown("at rest");
    Graphics::ShowWholeFrame();
    EXPECT_TRUE(Graphics::DrawFrame().isShown) << "a picture lost is shown again";
    expectLeftAsShown("shown again, then at rest");

    ball->MoveBy({0, 2, -3});
    RunFrames(1);
    EXPECT_TRUE(Graphics::DrawFrame().isShown) << "a change is shown";
    const Bitmap shown = Graphics::TakePlayPicture();
    Graphics::CopyStillScenesOffscreen(false);
    EXPECT_FALSE(Graphics::DrawFrame().triangles == 0) << "drawn in full";
    EXPECT_TRUE(Graphics::DrawFrame().isShown) << "a frame drawn in full is always shown";
    const Bitmap full = Graphics::TakePlayPicture();
    EXPECT_EQ(shown.pixels, full.pixels) << "the change shows what a full draw shows";
    Graphics::CopyStillScenesOffscreen(true);
    settled();
    expectLeftAsShown("at rest after a full draw");
    Graphics::CopyStillScenesOffscreen(false);
}

// Rays that turn change all of the picture in every frame, which is then drawn in full; rays that come to rest leave
// only what moves over them to be redrawn, and turn again from their start whenever their sky is shown again.
TEST_F(GraphicsTest, RaysThatComeToRestLeaveAFrameToBeRedrawnOnlyWhereSomethingMoved) {
    Screen::SetMode({1280, 720});
    Graphics::CopyStillScenesOffscreen(true);
    const Ref<Object> backdrop = Spawn(R"({"Sky": {"colors": ["#A8F0FF", "#45A8F7", "#3A44C8"], "radial": true,
                                                  "reach": 1.05, "rays": 14, "raySpin": 8, "raySettle": 2}})");
    const Ref<Object> ball = Ball("#FF0000", {0, 0, -8});
    Ball("#00FF00", {0, -4, 10});  // whose triangles a frame drawn only round the moving ball leaves out
    const auto trianglesWithTheBallMoved = [&] {
        ball->MoveBy({0, 0.1f, 0.1f});
        RunFrames(1);
        return Graphics::DrawFrame().triangles;
    };
    // The second frame drawn in full keeps the picture for the next to be drawn in part over.
    const auto trianglesAfterAFullDraw = [&] {
        Graphics::DrawFrame();
        const int whole = Graphics::DrawFrame().triangles;
        return std::pair(whole, trianglesWithTheBallMoved());
    };
    const auto expectAsAFullDraw = [&](const std::string& when) {
        const Bitmap kept = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(false);
        const Bitmap full = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(true);
        EXPECT_EQ(std::ranges::count_if(std::views::iota(size_t{0}, kept.pixels.size()),
                                        [&](size_t pixel) { return kept.pixels[pixel] != full.pixels[pixel]; }),
                  0)
            << when;
    };

    RunFrames(1);
    auto [whole, drawn] = trianglesAfterAFullDraw();
    EXPECT_EQ(drawn, whole) << "the rays turning as the sky is shown";
    RunSeconds(2);
    std::tie(whole, drawn) = trianglesAfterAFullDraw();
    EXPECT_LT(drawn, whole) << "the rays at rest";
    EXPECT_LT(trianglesWithTheBallMoved(), whole) << "the rays at rest, a frame later";
    expectAsAFullDraw("the rays at rest");

    backdrop->Hide();
    RunFrames(1);
    backdrop->Show();
    RunFrames(1);
    std::tie(whole, drawn) = trianglesAfterAFullDraw();
    EXPECT_EQ(drawn, whole) << "the rays turning as the sky is shown again";

    backdrop->Get<Sky>()->raySettle = 0;
    RunSeconds(3);
    std::tie(whole, drawn) = trianglesAfterAFullDraw();
    EXPECT_EQ(drawn, whole) << "rays that turn for ever";
    Graphics::CopyStillScenesOffscreen(false);
}

// A picture kept to be copied to the window lies as the window's does, rows from the top down; drawn into, in full or
// within a rectangle, and copied upright again, it shows what an upright picture shows.
TEST_F(GraphicsTest, APictureKeptInTheWindowsOrderShowsWhatAnUprightOneShows) {
    Painter& painter = Painter::Get();
    if (!RenderTarget::CanKeepWindowOrder()) {
        GTEST_SKIP() << "no colours in the window's order here";
    }
    Screen::SetMode({640, 360});
    const Ref<Object> lit = Spawn(R"({"at": [0, 3, -9], "Model": {"shapes": {"ball": 3, "color": "#80C0C0"}}})");
    const Ref<Object> mirrored = lit->Copy();
    mirrored->SetPosition({0, -2, 9});
    mirrored->SetLocalScale({1, 1, -1});
    const ClipRect clip{{0, -9, -2}, {0, 2, 6}};
    AddCard(Color::Hex(0xFF8000).WithAlpha(0.5f), {0, -3, 0}, 1, {.depthTest = false, .clip = clip});
    AddCard(Color::Hex(0x0040FF), {0, 5, 10}, 2, {.depthTest = false});

    DrawList list;
    Graphics::Collect(*camera, Screen::Size(), 1, list);
    const auto drawn = [&](RenderTarget::Order order) {
        const RenderTarget picture(640, 360, 0, RenderTarget::Depth::Kept, order);
        picture.Clear(kWhite);
        painter.Draw(list, picture);
        // Redrawn over a ground of another colour within a rectangle that cuts through the models and the cards.
        const PixelRect within{100, 60, 420, 250};
        picture.Clear(kBlack, within);
        painter.Draw(list, picture, within);
        const RenderTarget upright(640, 360, 0, RenderTarget::Depth::None);
        picture.CopyTo(upright);
        return upright.Read();
    };
    const Bitmap expected = drawn(RenderTarget::Order::Upright);
    const Bitmap turned = drawn(RenderTarget::Order::Window);
    ASSERT_EQ(turned.pixels.size(), expected.pixels.size());
    int differing = 0;
    int greatest = 0;
    for (size_t pixel = 0; pixel < expected.pixels.size(); pixel++) {
        const Pixel one = expected.pixels[pixel];
        const Pixel other = turned.pixels[pixel];
        const int difference =
            std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
        differing += difference > 0 ? 1 : 0;
        greatest = std::max(greatest, difference);
    }
    // The rasteriser rounds the shading of a pixel here and there the other way.
    EXPECT_LE(greatest, 2);
    EXPECT_LT(differing, 20);
    EXPECT_THAT(At(turned, {0, 8, -14}), Shows(kPaper)) << "outside the rectangle";
    EXPECT_THAT(At(turned, {0, -1, -6}), Shows(Pixel{0, 0, 0, 255})) << "inside it, where nothing is drawn";
    EXPECT_THAT(At(turned, {0, 5, 10}), Shows(Pixel{0, 64, 255, 255})) << "the card";
}

// The window is shown only what a frame drawn in part redrew, copied from the kept picture, which lies as the window's
// does: the rectangle must land where it lies in the picture, not in its rows counted from the other end.
TEST_F(GraphicsTest, ARectangleCopiedBetweenPicturesThatLieEachTheirWayLandsWhereItLies) {
    Window::OpenOffscreen();
    if (!RenderTarget::CanKeepWindowOrder()) {
        GTEST_SKIP() << "no colours in the window's order here";
    }
    using Order = RenderTarget::Order;
    constexpr int kWidth = 64;
    constexpr int kHeight = 36;
    const PixelRect within{10, 4, 30, 22};  // nearer the bottom than the top
    for (const auto& [from, to] : {std::pair(Order::Window, Order::Upright), std::pair(Order::Upright, Order::Window),
                                   std::pair(Order::Window, Order::Window)}) {
        const RenderTarget picture(kWidth, kHeight, 0, RenderTarget::Depth::None, from);
        for (int y = 0; y < kHeight; y += 2) {
            for (int x = 0; x < kWidth; x += 2) {
                const auto shade = [&](int factor) { return static_cast<float>((x * factor + y * 9) % 256) / 255; };
                picture.Clear(Color(shade(5), shade(3), shade(11), 1), {x, y, x + 2, y + 2});
            }
        }
        const RenderTarget copied(kWidth, kHeight, 0, RenderTarget::Depth::None, to);
        copied.Clear(kBlack);
        picture.CopyTo(copied, within);
        const RenderTarget whole(kWidth, kHeight, 0, RenderTarget::Depth::None, to);
        picture.CopyTo(whole);
        const Bitmap shown = copied.Read();
        const Bitmap wanted = whole.Read();
        int differing = 0;
        for (int y = 0; y < kHeight; y++) {
            for (int x = 0; x < kWidth; x++) {
                // `Read` counts rows from the top, the rectangle from the bottom.
                const bool inside = x >= within.left && x < within.right && kHeight - 1 - y >= within.bottom &&
                                    kHeight - 1 - y < within.top;
                const Pixel expected = inside ? wanted.At(x, y) : Pixel{0, 0, 0, 255};
                differing += shown.At(x, y) == expected ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << (from == Order::Window ? "from the window's order" : "from upright")
                                << (to == Order::Window ? " into the window's order" : " into upright");
    }
}

TEST_F(GraphicsTest, APictureStretchedOnlyWhereItWasRedrawnShowsWhatAStretchOfAllOfItShows) {
    Window::OpenOffscreen();
    if (!RenderTarget::CanKeepWindowOrder()) {
        GTEST_SKIP() << "no colours in the window's order here";
    }
    // A picture of little squares, each of its own colour, so that the filter mixes neighbours everywhere.
    const auto paint = [](const RenderTarget& picture, const PixelRect& within, int seed) {
        for (int y = within.bottom; y < within.top; y += 3) {
            for (int x = within.left; x < within.right; x += 3) {
                const auto shade = [&](int factor) {
                    return static_cast<float>((x * factor + y * 7 + seed) % 256) / 255;
                };
                const PixelRect square{x, y, std::min(x + 3, within.right), std::min(y + 3, within.top)};
                picture.Clear(Color(shade(5), shade(11), shade(3), 1), square);
            }
        }
    };
    // The governor's half and three quarters of a window, and a size that does not divide.
    for (const auto& [small, large] :
         {std::pair(Vec2(160, 90), Vec2(320, 180)), std::pair(Vec2(240, 135), Vec2(320, 180)),
          std::pair(Vec2(161, 91), Vec2(321, 181))}) {
        for (const RenderTarget::Order order : {RenderTarget::Order::Window, RenderTarget::Order::Upright}) {
            const RenderTarget drawn(ToInt(small.x), ToInt(small.y), 0, RenderTarget::Depth::None);
            const RenderTarget target(ToInt(large.x), ToInt(large.y), 0, RenderTarget::Depth::None);
            paint(drawn, {0, 0, ToInt(small.x), ToInt(small.y)}, 0);
            KeptStretch kept;
            kept.Show(drawn, std::nullopt, target, order);
            // Redrawn in the middle, in a single pixel, and at two edges of the picture.
            const std::vector<PixelRect> redrawn{{40, 20, 77, 51},
                                                 {100, 60, 101, 61},
                                                 {0, 70, 30, ToInt(small.y)},
                                                 {ToInt(small.x) - 9, 0, ToInt(small.x), 12}};
            for (const PixelRect& rect : redrawn) {
                paint(drawn, rect, 101);
            }
            target.Clear(kBlack);
            kept.Show(drawn, redrawn, target, order);
            KeptStretch whole;
            const RenderTarget expected(ToInt(large.x), ToInt(large.y), 0, RenderTarget::Depth::None);
            whole.Show(drawn, std::nullopt, expected, order);
            const Bitmap shown = target.Read();
            const Bitmap wanted = expected.Read();
            ASSERT_EQ(shown.pixels.size(), wanted.pixels.size());
            int differing = 0;
            for (size_t pixel = 0; pixel < wanted.pixels.size(); pixel++) {
                differing += shown.pixels[pixel] == wanted.pixels[pixel] ? 0 : 1;
            }
            EXPECT_EQ(differing, 0) << small.x << "x" << small.y << " over " << large.x << "x" << large.y << ", "
                                    << (order == RenderTarget::Order::Window ? "in the window's order" : "upright");
        }
    }
}

TEST_F(GraphicsTest, AnOverlayStretchedIntoTheKeptPictureGoesWithTheFrameAfterIt) {
    Window::OpenOffscreen();
    if (!RenderTarget::CanKeepWindowOrder()) {
        GTEST_SKIP() << "no colours in the window's order here";
    }
    const RenderTarget drawn(160, 90, 0, RenderTarget::Depth::None);
    const RenderTarget window(320, 180, 0, RenderTarget::Depth::None);
    const Color white(1, 1, 1, 1);
    KeptStretch kept;
    // A frame with an overlay over its top left, stretched whole as every frame with an overlay is.
    drawn.Clear(white);
    drawn.Clear(Color(1, 0, 0, 1), {0, 45, 80, 90});
    kept.Show(drawn, std::nullopt, window, RenderTarget::Order::Window);
    kept.StretchWholeNext();
    // The overlay closed over a screen at rest: the frame after redrew nothing, and holds no overlay.
    drawn.Clear(white);
    kept.Show(drawn, std::span<const PixelRect>(), window, RenderTarget::Order::Window);
    const Bitmap shown = window.Read();
    int red = 0;
    for (const Pixel& pixel : shown.pixels) {
        red += pixel.g < 255 ? 1 : 0;
    }
    EXPECT_EQ(red, 0) << "pixels of the overlay that went are still shown";
}

TEST_F(GraphicsTest, APictureStretchedByTheProcessorShowsWhatTheGraphicsLibrarysFilteredCopyShows) {
    Window::OpenOffscreen();
    if (!RenderTarget::CanKeepWindowOrder()) {
        GTEST_SKIP() << "no colours in the window's order here";
    }
    const auto differing = [](const Bitmap& shown, const Bitmap& wanted) {
        std::pair<int, int> pixelsAndMost{0, 0};
        for (size_t pixel = 0; pixel < wanted.pixels.size(); pixel++) {
            const Pixel one = shown.pixels[pixel];
            const Pixel other = wanted.pixels[pixel];
            const int difference = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g),
                                             std::abs(one.b - other.b), std::abs(one.a - other.a)});
            pixelsAndMost.first += difference > 0 ? 1 : 0;
            pixelsAndMost.second = std::max(pixelsAndMost.second, difference);
        }
        return pixelsAndMost;
    };
    // The governor's half and three quarters of a window, and a size that does not divide, which this library's filter
    // gives to the pixel; and half of the window that a window manager fits a 1920x1080 one to, whose sides are
    // stretched by shares that are not whole, where the library, working in fewer bits, puts the middles of some
    // pixels a hair away and weighs them a 256th otherwise. And a picture of a single column, as a window one pixel
    // wide draws, which has no neighbour to mix along its rows.
    struct Case {
        Vec2 small;
        Vec2 large;
        double mostDiffering;  // of the pixels
    };
    for (const auto& [small, large, mostDiffering] :
         {Case{{160, 90}, {320, 180}, 0}, Case{{240, 135}, {320, 180}, 0}, Case{{161, 91}, {321, 181}, 0},
          Case{{938, 528}, {1875, 1055}, 0.01}, Case{{1, 90}, {3, 180}, 0}}) {
        const int smallWidth = ToInt(small.x);
        const int smallHeight = ToInt(small.y);
        // Pixels of any colour, so that the filter mixes every kind of neighbour and each rounding shows.
        std::mt19937 random(smallWidth);
        const RenderTarget painted(smallWidth, smallHeight, 0, RenderTarget::Depth::None, RenderTarget::Order::Window);
        const RenderTarget drawn(smallWidth, smallHeight, 0, RenderTarget::Depth::None);
        const auto paint = [&] {
            std::vector<std::uint32_t> noise(static_cast<size_t>(smallWidth) * smallHeight);
            std::ranges::generate(noise, [&] { return static_cast<std::uint32_t>(random()); });
            painted.Write({0, 0, smallWidth, smallHeight}, noise);
            painted.CopyTo(drawn);
        };
        const auto copiedByTheLibrary = [&](RenderTarget::Order order) {
            const RenderTarget copied(ToInt(large.x), ToInt(large.y), 0, RenderTarget::Depth::None, order);
            drawn.CopyTo(copied);
            return copied.Read();
        };
        for (const RenderTarget::Order order : {RenderTarget::Order::Window, RenderTarget::Order::Upright}) {
            const std::string where =
                fmt::format("{}x{} over {}x{}, {}", small.x, small.y, large.x, large.y,
                            order == RenderTarget::Order::Window ? "into the window's order" : "upright");
            paint();
            const RenderTarget target(ToInt(large.x), ToInt(large.y), 0, RenderTarget::Depth::None, order);
            KeptStretch kept;
            kept.Show(drawn, std::nullopt, target, RenderTarget::Order::Window);
            const Bitmap before = copiedByTheLibrary(order);
            const auto [whole, mostInWhole] = differing(target.Read(), before);
            // Then another picture, stretched again only within rectangles: in the middle, in a single pixel and at
            // two corners. Only their reach is the new picture's.
            paint();
            const std::vector<PixelRect> redrawn{
                {40, 20, 77, 51}, {100, 60, 101, 61}, {0, 70, 30, smallHeight}, {smallWidth - 9, 0, smallWidth, 12}};
            kept.Show(drawn, redrawn, target, RenderTarget::Order::Window);
            const Bitmap after = copiedByTheLibrary(order);
            Bitmap wanted = before;
            for (const PixelRect& rect : redrawn) {
                const PixelRect reach = KeptStretch::Reach(rect, small, large);
                for (int y = reach.bottom; y < reach.top; y++) {
                    for (int x = reach.left; x < reach.right; x++) {
                        wanted.At(x, wanted.height - 1 - y) = after.At(x, after.height - 1 - y);
                    }
                }
            }
            const auto [inPart, mostInPart] = differing(target.Read(), wanted);
            const double pixels = large.x * large.y;
            EXPECT_LE(mostInWhole, 2) << where;
            EXPECT_LE(mostInPart, 2) << where << ", in part";
            EXPECT_LE(whole, pixels * mostDiffering) << where;
            EXPECT_LE(inPart, pixels * mostDiffering) << where << ", in part";
        }
    }
}

TEST_F(GraphicsTest, CamerasDrawTheirOwnLayersInDepthOrder) {
    Ball("#FF0000", {10, 0, 0});
    const Ref<Object> panel = Spawn(R"({"layer": "UI"})");
    Ball("#00FF00", {-10, 0, 2}, panel);
    Ball("#00FF00", {-10, 0, 7}, panel);
    EXPECT_THAT(Seen({0, 0, 1}), Shows(kRed));
    EXPECT_THAT(Seen({-10, 0, 7}), Shows(kPaper));

    const Ref<Camera> over = camera->Owner().Copy()->Get<Camera>();
    over->cullingMask = LayerMask::Of("UI");
    over->background = kClear;
    over->depth = 1;
    EXPECT_THAT(Seen({0, 0, 1}), Shows(kGreen));
    EXPECT_THAT(Seen({10, 0, -2}), Shows(kRed));
    over->depth = -1;
    EXPECT_THAT(Seen({0, 0, 1}), Shows(kRed));
    EXPECT_EQ(Graphics::DrawFrame().drawCalls, 1) << "a camera that is covered draws nothing";
}

TEST_F(GraphicsTest, ModelsSortBetweenPanelsWhateverTheirDepth) {
    AddCard(kBlack, {5, 0, 0}, 2, {.depthTest = false});
    Ball("#FF0000", kZero)->Get<Model>()->sortingOrder = 3;
    EXPECT_THAT(Seen(kZero), Shows(kRed));
    AddCard({0, 0, 1, 1}, {-20, 0, 0}, 4, {.depthTest = false});
    EXPECT_THAT(Seen(kZero), Shows(kBlue));
    Ball("#00FF00", {-30, 0, 0})->Get<Model>()->sortingOrder = 5;
    EXPECT_THAT(Seen(kZero), Shows(kGreen));
}

TEST_F(GraphicsTest, SeeThroughThingsBlendFromFarToNearBehindSolidsAndShareADrawCall) {
    AddCard({0, 1, 0, 1}, {2, 0, 0}, 0, {.blend = Blend::Additive});
    AddCard({1, 0, 0, 0.5f}, {1, 0, 0}, 0);
    AddCard(kBlack, kZero, 0);
    EXPECT_THAT(Seen(kZero), Shows(Pixel{128, 255, 0}));
    EXPECT_EQ(Graphics::DrawFrame().drawCalls, 1);

    const Ref<Object> ball = Ball("#0000FF", {10, 0, 0});
    EXPECT_THAT(Seen(kZero), Shows(kBlue));
    ball->Get<Model>()->OwnMaterial().SetColor("_Color", kWhite.WithAlpha(0.5f));
    EXPECT_THAT(Seen(kZero), Shows(Pixel{64, 128, 128}));
}

// A software renderer keeps what it set up for each triangle until the batch that holds it is drawn, and a frame's
// triangles went to it in one batch: after a frame it held some 300 bytes for each triangle that faced the camera.
TEST_F(GraphicsTest, AFrameOfManyTrianglesHoldsTheSetUpOfAFewBatchesAndShowsWhatOneBatchShows) {
    if (!Graphics::IsSoftware()) {
        GTEST_SKIP() << "a graphics chip sets up its own triangles";
    }
    Screen::SetMode({1280, 720});
    std::vector<Ref<Object>> balls;
    // In layers one behind the other: those behind are set up too, and then hidden.
    for (int layer = 0; layer < 4; layer++) {
        for (int row = 0; row < 9; row++) {
            for (int column = 0; column < 16; column++) {
                const Ref<Object> ball = Spawn(R"({"Model": {"shapes": {"ball": 0.9, "color": "#FF8000"}}})");
                ball->SetPosition({-3.f * static_cast<float>(layer), 2.f * static_cast<float>(row) - 8,
                                   2.f * static_cast<float>(column) - 15});
                balls.push_back(ball);
            }
        }
    }
    // See-through cards over them blend in the order that they are drawn, whichever batch each falls in.
    for (int card = 0; card < 6; card++) {
        AddCard(Color::Hex(0x2040FF).WithAlpha(0.4f),
                {5.f + static_cast<float>(card), 0, 3.f * static_cast<float>(card) - 8}, 0);
    }
    const auto heldAfterShowing = [&](size_t shown) {
        for (size_t ball = 0; ball < balls.size(); ball++) {
            balls[ball]->SetActive(ball < shown);
        }
        Graphics::DrawFrame();
        const int triangles = Graphics::DrawFrame().triangles;
        return std::pair(Device::Memory().heapUsed, triangles);
    };
    heldAfterShowing(balls.size());  // what a ball makes as it is first drawn stays with it
    const auto [heldForSome, some] = heldAfterShowing(balls.size() / 4);
    const auto [heldForAll, all] = heldAfterShowing(balls.size());
    EXPECT_GT(all - some, 60'000);
    EXPECT_LT(heldForAll - heldForSome, 2 << 20) << all - some << " more triangles";

    const Bitmap batched = Graphics::TakePlayPicture();
    Painter::Get().HandOverInBatches(false);
    const Bitmap whole = Graphics::TakePlayPicture();
    Painter::Get().HandOverInBatches(true);
    EXPECT_EQ(std::ranges::mismatch(batched.pixels, whole.pixels).in1, batched.pixels.end());
}

TEST_F(GraphicsTest, TexturesAreUprightUpdatedInPartAndClipped) {
    Texture texture(Bitmap(8, 8, kRed));
    Card& card = AddCard(kWhite, kZero, 0, {.texture = texture});
    EXPECT_THAT(Seen({0, 2, 2}), Shows(kRed));

    texture.Update(4, 0, Bitmap(4, 4, kBlue));
    card.paint.clip = ClipRect{{0, 9, 9}, {0, -9, -1}};
    const Bitmap picture = Graphics::TakePicture();
    EXPECT_THAT(At(picture, {0, 2, 2}), Shows(kBlue));
    EXPECT_THAT(At(picture, {0, -2, 2}), Shows(kRed));
    EXPECT_THAT(At(picture, {0, 2, -2}), Shows(kPaper));
    EXPECT_THROW(texture.Update(5, 0, Bitmap(4, 4)), std::out_of_range);
}

TEST_F(GraphicsTest, ARepaintedTextureShowsOnlyItsLastPictureOfItsOwnSize) {
    Texture texture(Bitmap(8, 8, kRed));
    AddCard(kWhite, kZero, 0, {.texture = texture});
    int paintings = 0;
    std::vector<Bitmap> pictures;
    pictures.reserve(3);
    const auto painter = [&](Bitmap picture) {
        pictures.push_back(std::move(picture));
        return [&paintings, &shown = pictures.back()]() -> const Bitmap& {
            paintings++;
            return shown;
        };
    };
    texture.Update(0, 0, Bitmap(4, 4, kGreen));
    texture.Repaint(painter(Bitmap(8, 8, kGreen)));
    texture.Repaint(painter(Bitmap(8, 8, kBlue)));
    EXPECT_THAT(Seen({0, 2, 2}), Shows(kBlue));
    EXPECT_THAT(Seen({0, -2, -2}), Shows(kBlue));
    EXPECT_EQ(paintings, 1);

    texture.Repaint(painter(Bitmap(4, 4, kRed)));
    EXPECT_THAT(Seen({0, 2, 2}), Shows(kBlue)) << "a picture of another size is dropped";
    EXPECT_EQ(paintings, 2);
}

TEST_F(GraphicsTest, AMaterialsTextureLiesUprightOnAShapeAndScrolls) {
    Bitmap corners(8, 8, kRed);
    std::fill_n(corners.pixels.begin(), 8 * 4, kGreen);
    Texture texture(corners, Texture::Wrap::Repeat);
    texture.Update(4, 0, Bitmap(4, 4, kBlue));
    const Ref<Object> board =
        Spawn(R"({"Model": [{"flat": {"rect": 8}, "axis": "x", "color": "#FFFFFF", "unlit": 1}]})");
    Material material = board->Get<Model>()->OwnMaterial();
    material.SetMainTexture(texture);
    EXPECT_THAT(Seen({0, 2, 2}), Shows(kBlue));
    EXPECT_THAT(Seen({0, -2, 2}), Shows(kRed));
    material.SetMainTextureOffset({-2.5f, 0});
    EXPECT_THAT(Seen({0, 2, 2}), Shows(kGreen));
}

TEST_F(GraphicsTest, AShadowStaysOnItsGroundAndALightTintsModels) {
    camera->Owner().SetPosition({50, 20, 0});
    camera->Owner().LookAt(kZero);
    Spawn(R"({"at": [0, 6, -8], "BlobShadow": {"size": 8, "opacity": 1, "ground": 0}, "Light": "#00FFFF"})");
    Ball("#FFFF00", {0, 0, 8});
    const Bitmap picture = Graphics::TakePicture();
    EXPECT_LT(At(picture, {0, 0, -8}).g, 100);
    EXPECT_THAT(At(picture, {0, 6, -8}), Shows(kPaper));
    EXPECT_THAT(At(picture, {0, 0, 8}), Shows(kGreen));
}

TEST_F(GraphicsTest, TheSkyStaysBehindAndFogThickensWithDistance) {
    Spawn(R"({"Sky": {"colors": ["#0000FF", "#00FF00"], "reach": 0.25},
              "Fog": {"color": "#FFFFFF", "start": 5, "end": 50, "strength": 0.5}})");
    Ball("#FF0000", {0, 0, -8});
    Ball("#FF0000", {-100, 0, 20});
    const Bitmap picture = Graphics::TakePicture();
    EXPECT_THAT(picture.At(0, 0), Shows(kBlue));
    EXPECT_THAT(picture.At(319, 179), Shows(kGreen));
    EXPECT_THAT(At(picture, {0, 0, -8}), Shows(kRed));
    EXPECT_THAT(At(picture, {-100, 0, 20}), Shows(Pixel{255, 128, 128}));
}

TEST_F(GraphicsTest, DetailFollowsSizeOnScreenAndUnseenModelsCostNothing) {
    const Ref<Object> ball = Ball("#FF0000", {30, 0, 0});
    const int near = Graphics::DrawFrame().triangles;
    ball->SetPosition({-400, 0, 0});
    EXPECT_LT(Graphics::DrawFrame().triangles, near / 2);
    ball->SetPosition({0, 0, 25});
    EXPECT_EQ(Graphics::DrawFrame().triangles, 0);
}

TEST_F(GraphicsTest, SceneryIsMergedYetFollowsChangesToItsModels) {
    const Ref<Object> scenery = Spawn(R"({"Scenery": {}})");
    Ball("#FF0000", {1, -5, 4}, scenery);
    const Ref<Object> hidden = Ball("#00FF00", {1, 5, 4}, scenery);
    const Ref<Object> mover = Ball("#0000FF", {1, 5, 12}, scenery);
    EXPECT_EQ(Graphics::DrawFrame().drawCalls, 1);
    EXPECT_THAT(Seen({1, 5, 4}), Shows(kGreen));

    hidden->Hide();
    for (int step = 0; step < 3; step++) {
        mover->MoveBy({0, -3, 0});
        const Bitmap picture = Graphics::TakePicture();
        EXPECT_THAT(At(picture, mover->Position() - Vec3(0, 2, 0)), Shows(kBlue));
        EXPECT_THAT(At(picture, {1, 5, 4}), Shows(kPaper));
        EXPECT_THAT(At(picture, {1, -5, 4}), Shows(kRed));
    }
    EXPECT_EQ(Graphics::DrawFrame().drawCalls, 2) << "what keeps moving draws itself";
}

TEST_F(GraphicsTest, SceneryMergesShapesThatAreAlsoDrawnOnTheirOwn) {
    // Once drawn, a mesh keeps only the chip's copy of its triangles; merging needs its own.
    const Ref<Object> alone = Ball("#FF0000", {1, 5, 4});
    Graphics::DrawFrame();
    const Ref<Object> scenery = Spawn(R"({"Scenery": {}})");
    const Ref<Object> merged = Ball("#0000FF", {1, -5, 4}, scenery);
    merged->Get<Model>()->shapes = alone->Get<Model>()->shapes;
    const Bitmap picture = Graphics::TakePicture();
    EXPECT_THAT(At(picture, {1, 5, 4}), Shows(kRed));
    EXPECT_THAT(At(picture, {1, -5, 4}), Shows(kRed));
}

TEST_F(GraphicsTest, PaintedSceneryStandsWhereItsModelsAreForAFewTriangles) {
    const Ref<Object> layer = Spawn(R"({"Scenery": {"painted": true}})");
    Ball("#FF0000", {-50, 8, -20}, layer);
    Ball("#0000FF", {-50, -8, 0}, layer);  // across two tiles
    for (const float z : {0.0f, -6.0f}) {
        camera->Owner().SetPosition({50, 0, z});
        const Bitmap picture = Graphics::TakePicture();
        EXPECT_THAT(At(picture, {-50, 8, -20}), Shows(kRed));
        EXPECT_THAT(At(picture, {-50, -8, 0}), Shows(kBlue));
        EXPECT_THAT(At(picture, {-50, -8, -20}), Shows(kPaper));
    }
    Graphics::DrawFrame();
    EXPECT_LE(Graphics::DrawFrame().triangles, 6);

    // Each tile is drawn only where it shows: the two balls and a pixel round them in the one, the half of the blue
    // one in the other, and none of the rest of their 38.4 units.
    DrawList list;
    Graphics::Collect(*camera, Screen::Size(), 1, list);
    std::vector<float> widths;
    for (const DrawList::Item& item : list.Items()) {
        for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; i += 6) {
            const auto across = [&](int k) { return list.Vertices()[list.Indices()[i + k]].position.z; };
            widths.push_back(std::abs(across(0) - across(2)));
        }
    }
    EXPECT_THAT(widths, testing::ElementsAre(testing::FloatNear(23.4f, 0.3f), testing::FloatNear(3.4f, 0.3f)));
    const Bitmap picture = Graphics::TakePicture();
    for (const float off : {2.5f, -2.5f}) {
        EXPECT_THAT(At(picture, {-50, -8 + off, 0}), Shows(kBlue));
        EXPECT_THAT(At(picture, {-50, -8, off}), Shows(kBlue));
        EXPECT_THAT(At(picture, {-50, -8 + off * 1.4f, 0}), Shows(kPaper));
    }
}

TEST_F(GraphicsTest, TheSkyTheFarLayersAndTheModelsThatStandStillAreKeptAndShowWhatAFullDrawShows) {
    Screen::SetMode({640, 360});
    Painter& painter = Painter::Get();
    Spawn(R"({"Sky": {"colors": ["#2060FF", "#C0E0FF"]}})");
    const Ref<Object> farLayer = Spawn(R"({"Scenery": {"painted": true}})");
    Ball("#00FF00", {-150, 2, -12}, farLayer);
    Ball("#00FF00", {-150, 2, -2}, farLayer);
    const Ref<Object> nearLayer = Spawn(R"({"Scenery": {"painted": true}})");
    Ball("#FF8000", {-60, -2, 4}, nearLayer);
    Ball("#FF8000", {-60, 2, -7}, nearLayer);  // over the far layer's ball
    const Ref<Object> still = Ball("#FF0000", {0, 0, 8});
    const Ref<Object> moving = Ball("#0000FF", {-10, 1, 5});  // behind the one that stands still
    // Each frame is drawn twice, as the game and as a picture of it; the triangles are those of the game's.
    const auto frames = [&](bool keeps, const std::function<void(int)>& change) {
        painter.KeepBackdrops(keeps);
        auto drawn = DrawnFrames(6, change);
        painter.KeepBackdrops(true);
        return drawn;
    };
    const auto showsAFullDraw = [&](const std::string& scene, const std::function<void(int)>& change) {
        const Vec3 from = moving->Position();
        const auto full = frames(false, change);
        moving->SetPosition(from);
        const auto kept = frames(true, change);
        std::vector<int> triangles;
        for (size_t frame = 0; frame < kept.size(); frame++) {
            const std::vector<Pixel>& pixels = kept[frame].first.pixels;
            EXPECT_EQ(std::ranges::mismatch(pixels, full[frame].first.pixels).in1, pixels.end())
                << scene << ", frame " << frame;
            EXPECT_THAT(At(full[frame].first, {-60, 2, -7}), Shows(Pixel{255, 128, 0, 255})) << scene;
            triangles.push_back(kept[frame].second - full[frame].second);
        }
        return triangles;
    };
    const auto movesOn = [&](int) { moving->SetPosition(moving->Position() + Vec3(0, 0, 0.3f)); };
    // The sky and the layers are copied from the second frame on, and the ball that stands still with them once it has
    // stood for a few; the moving one is drawn over them. The first frame with keeping off paints the layers' tiles.
    const std::vector<int> fewer = showsAFullDraw("a ball before the layers", movesOn);
    EXPECT_LT(fewer[1], 0);
    EXPECT_LT(fewer.back(), fewer[1]);
    // What is drawn over them, coming and going, leaves them kept.
    Card& spark = AddCard(Color::Hex(0xFFFFFF).WithAlpha(0.5f), {-5, -6, 12}, 0);
    const auto sparkles = [&](int frame) {
        movesOn(frame);
        spark.Owner().SetActive(frame % 2 == 0);
    };
    EXPECT_EQ(showsAFullDraw("a spark that comes and goes", sparkles).back(), fewer.back());

    // A model that moves between the layers is drawn behind the near one's tile, as before, though before the far
    // one's.
    moving->SetPosition({-90, -2, 6});
    showsAFullDraw("a ball between the layers", movesOn);
    // One behind the far layer, away from the near one's tile that lies over it: both tiles are drawn after it.
    moving->SetPosition({-170, 2, -1});
    showsAFullDraw("a ball behind the layers", movesOn);
    // What was kept is drawn anew at once when a model in it moves, or the camera.
    showsAFullDraw("a model that stood still moved", [&](int frame) {
        still->SetPosition({0, 0, frame == 2 ? 6.f : 8.f});
    });
    showsAFullDraw("a camera moved", [&](int frame) { camera->Owner().SetPosition({50, frame == 2 ? 1.f : 0.f, 0}); });
}

// In the garage at rest the role turns on the turntable before the room, under the panels, and each rectangle of a
// frame drawn in part was drawn again from the sky and the floor up.
TEST_F(GraphicsTest, WhatStandsStillInAWorldOverASkyIsCopiedInUnderTheRectanglesRedrawnAndShowsWhatAFullDrawShows) {
    Screen::SetMode({640, 360});
    Graphics::CopyStillScenesOffscreen(true);
    Painter& painter = Painter::Get();
    Spawn(R"({"Sky": {"colors": ["#2060FF", "#C0E0FF"]}})");
    Ball("#00FF00", {-30, 0, -6});  // the room
    const Ref<Object> stage = Ball("#FF0000", {0, -2, 4});
    const Ref<Object> role = Ball("#0000FF", {-10, 1, 1});  // behind the stage, moving out beside it
    const Texture sparkle(Bitmap(2, 2, kPaper));
    AddCard(Color::Hex(0xFFFFFF).WithAlpha(0.5f), {-5, -3, 5}, 0, {.texture = sparkle});  // over them
    const Ref<Camera> panels = camera->Owner().Copy()->Get<Camera>();
    panels->cullingMask = LayerMask::Of("UI");
    panels->background = kClear;
    panels->depth = 1;
    const Ref<Object> popUp = Ball("#FFFF00", {0, 5, -2}, Spawn(R"({"layer": "UI"})"));
    // Each run begins with a frame drawn in full; every frame after it is drawn as the window draws it and pictured.
    const auto frames = [&](bool keeps, const std::function<void(int)>& change) {
        Screen::SetMode({640, 360});
        role->SetPosition({-10, 1, 1});
        stage->SetPosition({0, -2, 4});
        popUp->SetActive(false);
        painter.KeepBackdrops(keeps);
        Graphics::CopyStillScenesOffscreen(false);
        Graphics::DrawFrame();
        Graphics::CopyStillScenesOffscreen(true);
        auto drawn = DrawnFrames(16, [&](int frame) {
            role->MoveBy({0, 0, 0.3f});
            change(frame);
        });
        painter.KeepBackdrops(true);
        return drawn;
    };
    const auto showsAFullDraw = [&](const std::string& scene, const std::function<void(int)>& change) {
        frames(false, change);  // so that both runs begin where the change leaves the meshes' detail
        const auto full = frames(false, change);
        const auto kept = frames(true, change);
        for (size_t frame = 0; frame < kept.size(); frame++) {
            const std::vector<Pixel>& pixels = kept[frame].first.pixels;
            EXPECT_EQ(std::ranges::mismatch(pixels, full[frame].first.pixels).in1, pixels.end())
                << scene << ", frame " << frame;
        }
        Graphics::CopyStillScenesOffscreen(false);
        const Bitmap drawnWhole = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(true);
        EXPECT_EQ(std::ranges::mismatch(kept.back().first.pixels, drawnWhole.pixels).in1,
                  kept.back().first.pixels.end())
            << scene << ": the last frame drawn whole";
        EXPECT_THAT(At(drawnWhole, {0, -2, 4}), Shows(kRed)) << scene;
        // Once the room and the stage have stood a few frames, only the role, the sparkle and the panels are drawn.
        EXPECT_LT(kept.back().second, full.back().second) << scene;
        return kept.back().second;
    };
    const int roleAlone = showsAFullDraw("the role turns", [](int) {});
    EXPECT_EQ(showsAFullDraw("a pop-up opens over it and closes",
                             [&](int frame) { popUp->SetActive(frame >= 9 && frame < 12); }),
              roleAlone);
    showsAFullDraw("the stage changes", [&](int frame) {
        if (frame == 9) {
            stage->MoveBy({0, 0.5f, 0});
        }
    });
    showsAFullDraw("the window is made smaller and larger again", [&](int frame) {
        if (frame == 6 || frame == 10) {
            Screen::SetMode(frame == 6 ? ScreenMode{480, 270} : ScreenMode{640, 360});
        }
    });
    Graphics::CopyStillScenesOffscreen(false);
}

// At the fence of a locked fight the view stands and a few things move over the sky and the layers: a frame drawn in
// part would draw them again under each rectangle, and, turning between that and a whole frame, paint the kept picture
// anew for each target.
TEST_F(GraphicsTest, AStillFightIsDrawnWholeOverItsKeptBackdropAndNotInPart) {
    Screen::SetMode({1280, 720});
    Graphics::CopyStillScenesOffscreen(true);
    const auto [layer, still, moving] = SpawnKeptScene();
    const auto moveOn = [&] { moving->SetPosition(moving->Position() + Vec3(0, 0, 0.2f)); };
    for (int frame = 0; frame < 12; frame++) {
        moveOn();
        Graphics::DrawFrame();
    }
    moveOn();
    const int drawn = Graphics::DrawFrame().triangles;
    const Bitmap kept = Graphics::TakePlayPicture();
    Graphics::CopyStillScenesOffscreen(false);
    const Bitmap full = Graphics::TakePlayPicture();
    EXPECT_EQ(std::ranges::mismatch(kept.pixels, full.pixels).in1, kept.pixels.end());
    // Only the moving ball is drawn; the sky, the layer and the ball that stands are copied.
    still->SetActive(false);
    layer->SetActive(false);
    Painter::Get().KeepBackdrops(false);
    const int ballAndSky = Graphics::DrawFrame().triangles;
    moving->SetActive(false);
    const int sky = Graphics::DrawFrame().triangles;
    Painter::Get().KeepBackdrops(true);
    EXPECT_EQ(drawn, ballAndSky - sky);
}

// The partners' meadow is a menu whose animals move over painted layers that stand: it was drawn whole over its kept
// backdrop in every frame, as a fight at its fence is, with all that stands beside them drawn again.
TEST_F(GraphicsTest, AMenusWorldOverItsKeptBackdropIsRedrawnOnlyWhereItMovesAndShowsWhatAFullDrawShows) {
    Screen::SetMode({1280, 720});
    Graphics::CopyStillScenesOffscreen(true);
    const auto [layer, still, moving] = SpawnKeptScene();
    AddCard(Color::Hex(0xFFFFFF).WithAlpha(0.5f), {0, -6, 16}, 0);  // a flag that stands far from the moving ball
    const auto trianglesOnceSettled = [&](bool isMenu) {
        Graphics::ShowsMenu(isMenu);
        for (int frame = 0; frame < 12; frame++) {
            moving->MoveBy({0, 0, 0.2f});
            Graphics::DrawFrame();
        }
        moving->MoveBy({0, 0, 0.2f});
        const int triangles = Graphics::DrawFrame().triangles;
        const Bitmap kept = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(false);
        const Bitmap full = Graphics::TakePlayPicture();
        Graphics::CopyStillScenesOffscreen(true);
        EXPECT_EQ(std::ranges::mismatch(kept.pixels, full.pixels).in1, kept.pixels.end()) << isMenu;
        return triangles;
    };
    const int fight = trianglesOnceSettled(false);
    const int menu = trianglesOnceSettled(true);
    // The menu's rectangle round the moving ball leaves out the flag, which the fight's whole frame draws again.
    EXPECT_EQ(menu, fight - 2);
    Graphics::CopyStillScenesOffscreen(false);
}

// A monster that stops for a moment and walks on had the kept picture painted anew twice each time: as it joined the
// models kept, and as it left them.
TEST_F(GraphicsTest, AModelThatStandsAMomentAndMovesOnTimeAfterTimeHasTheKeptBackdropPaintedAnewLessAndLessOften) {
    Screen::SetMode({640, 360});
    Graphics::CopyStillScenesOffscreen(true);
    const auto [layer, walker, runner] = SpawnKeptScene();
    const auto frame = [&] {
        runner->SetPosition(runner->Position() + Vec3(0, 0, 0.01f));
        return Graphics::DrawFrame();
    };
    frame();
    frame();  // paints the picture
    frame();
    int paintings = 0;
    for (int stop = 0; stop < 6; stop++) {
        for (int frames = 0; frames < 14; frames++) {
            if (frames >= 12) {
                walker->SetPosition(walker->Position() + Vec3(0, 0, -0.1f));
            }
            paintings += frame().backdropsPainted;
        }
    }
    EXPECT_LE(paintings, 3) << "two for each stop without waiting longer";
    const Bitmap kept = Graphics::TakePlayPicture();
    Graphics::CopyStillScenesOffscreen(false);
    EXPECT_EQ(std::ranges::mismatch(kept.pixels, Graphics::TakePlayPicture().pixels).in1, kept.pixels.end());
    Graphics::CopyStillScenesOffscreen(true);
    // One that stands for long is kept all the same.
    const int withWalker = frame().triangles;
    for (int frames = 0; frames < 40; frames++) {
        frame();
    }
    EXPECT_LT(frame().triangles, withWalker);
    Graphics::CopyStillScenesOffscreen(false);
}

// A monster kept in the picture that walked on had all of it painted anew: the sky, every tile and every model kept, in
// one frame, a whole frame's drawing beside the frame's own.
TEST_F(GraphicsTest, AKeptModelThatMovesOnHasTheKeptBackdropPaintedAnewOnlyWhereItWasAndShowsWhatAFullDrawShows) {
    Screen::SetMode({640, 360});
    Graphics::CopyStillScenesOffscreen(true);
    const auto [layer, walker, runner] = SpawnKeptScene();
    Ball("#FFFF00", {60, -3, 20});  // stands far from the walker, and is kept
    const auto frame = [&] {
        runner->SetPosition(runner->Position() + Vec3(0, 0, 0.01f));
        return Graphics::DrawFrame();
    };
    for (int frames = 0; frames < 12; frames++) {
        frame();  // the walker and the yellow ball join the picture
    }
    const int copying = frame().triangles;
    walker->SetPosition(walker->Position() + Vec3(0, 0, -0.5f));
    const FrameCost walkedOn = frame();
    EXPECT_EQ(walkedOn.backdropsPainted, 1);
    const Bitmap kept = Graphics::TakePlayPicture();
    Graphics::CopyStillScenesOffscreen(false);
    Painter::Get().KeepBackdrops(false);
    const Bitmap full = Graphics::TakePlayPicture();
    EXPECT_EQ(std::ranges::mismatch(kept.pixels, full.pixels).in1, kept.pixels.end());
    // The frame draws the walker over the copy as a moving model, and paints anew only the sky where it was: not the
    // layer's ball nor the yellow one, which a whole painting draws besides all that a frame drawn whole draws.
    const int drawnWhole = Graphics::DrawFrame().triangles;
    EXPECT_LT(walkedOn.triangles, drawnWhole) << "copying " << copying;
    Painter::Get().KeepBackdrops(true);
}

// A monster that walks to and fro behind the hills had the kept picture painted anew each time that it came behind a
// tile of theirs, and again each time that it came out.
TEST_F(GraphicsTest, AModelThatWalksToAndFroBehindALayerHasTheKeptBackdropPaintedAnewOnceAndShowsWhatAFullDrawShows) {
    Screen::SetMode({640, 360});
    Graphics::CopyStillScenesOffscreen(true);
    const auto [layer, still, walker] = SpawnKeptScene();
    Ball("#FF8000", {-60, -5, 10}, Spawn(R"({"Scenery": {"painted": true}})"));  // a near layer, away from the walk
    walker->SetPosition({-170, 2, -40});
    float step = 1;
    const auto frame = [&] {
        const float z = walker->Position().z + step;
        step = z >= -8 || z <= -40 ? -step : step;
        walker->SetPosition({-170, 2, z});
        return Graphics::DrawFrame().backdropsPainted;
    };
    for (int frames = 0; frames < 12; frames++) {
        frame();  // the ball that stands is kept, and the walker is not yet behind the far layer's ball
    }
    int paintings = 0;
    for (int frames = 0; frames < 100; frames++) {  // twice behind the far layer's ball, and out between
        paintings += frame();
        const bool isBehind = walker->Position().z > -17;
        if (frames % 7 == 0 || (isBehind && frames % 3 == 0)) {
            const Bitmap kept = Graphics::TakePlayPicture();
            Graphics::CopyStillScenesOffscreen(false);
            const Bitmap full = Graphics::TakePlayPicture();
            Graphics::CopyStillScenesOffscreen(true);
            EXPECT_EQ(std::ranges::mismatch(kept.pixels, full.pixels).in1, kept.pixels.end()) << "frame " << frames;
        }
    }
    EXPECT_EQ(paintings, 1);
    Graphics::CopyStillScenesOffscreen(false);
}

TEST_F(GraphicsTest, MergedSceneryKeepsThePlacesAndOutsidesOfMirroredModels) {
    const Ref<Object> scenery = Spawn(R"({"at": [0, 3, 0], "Scenery": {}})");
    const Ref<Object> mirrored = Spawn(R"({"at": [0, -3, 8], "scale": [1, 1, -1], "Model": [
        {"ball": 3, "color": "#FF0000", "unlit": 1}, {"ball": 1, "color": "#00FF00", "unlit": 1}]})",
                                       scenery);
    EXPECT_EQ(Graphics::DrawFrame().drawCalls, 1);
    EXPECT_THAT(Seen({0, 0, 8}), Shows(kRed));

    MeshData broken = mirrored->Get<Model>()->ReadMesh();
    broken.indices.back() = static_cast<uint32_t>(broken.vertices.size());
    EXPECT_THROW(Mesh{broken}, std::out_of_range);
}

TEST_F(GraphicsTest, APortraitFitsItsModelAndLooksToTheRight) {
    WriteContent("models/nosy.json", R"({"at": [0, 40, 0], "Model": [{"ball": 3, "color": "#FF0000", "unlit": 1},
        {"ball": 1, "at": [0, 0, 4], "color": "#0000FF", "unlit": 1}]})");
    const Bitmap picture = Portrait{.model = "models/nosy", .turn = 90, .tilt = 0}.Draw(64, 64);
    EXPECT_THAT(picture.At(8, 32), Shows(kRed));
    EXPECT_THAT(picture.At(54, 32), Shows(kBlue));
    EXPECT_EQ(picture.At(63, 32).a, 0);
}

TEST_F(GraphicsTest, SavesAPictureOrSaysThatItCannot) {
    Graphics::TakePicture().SavePng(ScratchFolder() + "/shot.png");
    EXPECT_GT(std::filesystem::file_size(ScratchFolder() + "/shot.png"), 0u);
    EXPECT_THROW(Graphics::TakePicture().SavePng(ScratchFolder() + "/no/folder.png"), std::runtime_error);
}

TEST_F(GraphicsTest, AModelWithAPlaceInTheLightMapsTakesItsLightFromItsPage) {
    // The left half of the page halves the light, and the right half leaves it as it is.
    Lightmaps::SetPages({Texture(PageHalvingTheLight(4, 8))});
    const Vec4 left(0, 0, 0.25f, 0.5f);
    const Vec4 right(0, 0, 0.75f, 0.5f);
    const Ref<Object> scenery = Spawn(R"({"Scenery": {}})");
    const auto baked = [&](Vec3 position, int index, Vec4 place, Ref<Object> parent = nullptr) {
        const Ref<Model> model = Ball("#FFFFFF", position, parent)->Get<Model>();
        model->lightmapIndex = index;
        model->lightmapScaleOffset = place;
    };
    baked({0, 0, -10}, 0, left);
    baked({0, 0, 2}, 0, left, scenery);  // two baked models of one square of scenery each keep their own place
    baked({0, 0, 9}, 0, right, scenery);
    baked({0, 0, -3}, -1, left);
    baked({0, 0, 14}, 1, left);  // no such page
    const Bitmap picture = Graphics::TakePicture();
    Lightmaps::SetPages({});

    constexpr Pixel kHalved{64, 128, 255, 255};
    EXPECT_THAT(At(picture, {0, 0, -10}), Shows(kHalved));
    EXPECT_THAT(At(picture, {0, 0, 2}), Shows(kHalved));
    EXPECT_THAT(At(picture, {0, 0, 9}), Shows(kPaper));
    EXPECT_THAT(At(picture, {0, 0, -3}), Shows(kPaper));
    EXPECT_THAT(At(picture, {0, 0, 14}), Shows(kPaper));
}

TEST_F(GraphicsTest, AModelLiesOnItsPageAsSeenFromTheSideAndAMergedMeshBringsItsOwnCoordinates) {
    // Only the top left quarter of the page halves the light.
    Lightmaps::SetPages({Texture(PageHalvingTheLight(4, 4))});
    // Across the page by z, down it by height: the upper left of the ball lies in that quarter.
    const Ref<Model> ball = Ball("#FFFFFF", {0, 0, -8})->Get<Model>();
    ball->lightmapIndex = 0;
    ball->lightmapScaleOffset = {0.1f, 0.1f, 0.5f, 0.5f};
    // Squares facing the camera, whose coordinates are their own and not where they lie.
    const auto merged = [&](Vec3 position, Vec2 lightmapUv) {
        auto square = std::make_shared<MeshData>();
        for (const Vec2& corner : {Vec2(-2, -2), Vec2(2, -2), Vec2(-2, 2), Vec2(2, 2)}) {
            Vertex vertex;
            vertex.position = {0, corner.x, corner.y};
            vertex.normal = {1, 0, 0};
            vertex.unlit = 1;
            square->vertices.push_back(vertex);
            square->lightmapUvs.push_back(lightmapUv);
        }
        square->indices = {0, 1, 2, 1, 3, 2};
        const Ref<Object> object = Spawn(R"({"MeshFilter": {}, "MeshRenderer": {"lightmapIndex": 0}})");
        object->SetPosition(position);
        object->Get<MeshFilter>()->sharedMesh = square;
    };
    merged({0, 0, 5}, {0.1f, 0.1f});
    merged({0, 0, 11}, {0.9f, 0.1f});
    const Bitmap picture = Graphics::TakePicture();
    Lightmaps::SetPages({});

    constexpr Pixel kHalved{64, 128, 255, 255};
    EXPECT_THAT(At(picture, {0, 1.5f, -9.5f}), Shows(kHalved));
    EXPECT_THAT(At(picture, {0, -1.5f, -9.5f}), Shows(kPaper));
    EXPECT_THAT(At(picture, {0, 1.5f, -6.5f}), Shows(kPaper));
    EXPECT_THAT(At(picture, {0, 0, 5}), Shows(kHalved));
    EXPECT_THAT(At(picture, {0, 0, 11}), Shows(kPaper));
}

/// A window of SDL's offscreen driver, opened before anything is drawn: the first context of the test's process.
class GraphicsInAWindowTest : public EngineTest {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    GraphicsInAWindowTest() {
        Window::Open("", 480, 270, false);
        Screen::SetMode({480, 270});
    }

    ~GraphicsInAWindowTest() override { Graphics::HoldQuality(std::nullopt); }
};

// A drive stepped down to three quarters of the window's size had its panels stretched with the world, which blurred
// the HUD's text and edges. Where nothing changes, as in a pause, the window is left with its frame.
TEST_F(GraphicsInAWindowTest, ADriveDrawnSmallerThanTheWindowDrawsItsPanelsAtTheWindowsSize) {
    // The world: a red card in the lower half over white paper; the panels: a black card in the upper half, eight
    // pixels wide, a pixel to a unit.
    Spawn(R"({"at": [50, 0, 0], "turn": [0, 270, 0],
              "Camera": {"fieldOfView": 20.4, "background": "#FFFFFF", "cullingMask": "Default"}})");
    Spawn(R"({"at": [0, -5, 0]})")->Add<Card>()->color = Color::Hex(0xFF0000);
    Spawn(R"({"at": [50, -5000, 0], "turn": [0, 270, 0],
              "Camera": {"parallelHeight": 270, "depth": 10, "cullingMask": "UI"}})");
    Card& panel = *Spawn(R"({"layer": "UI", "at": [0, -4960, 0]})")->Add<Card>();
    panel.color = Color::Hex(0x000000);
    Graphics::ShowsMenu(false);
    Graphics::HoldQuality(Quality{1, 0.75f, 0});
    Graphics::DrawFrame();
    const Bitmap shown = RenderTarget::OfWindow().Read();

    const auto count = [](const Bitmap& picture, const std::function<bool(const Pixel&)>& kind) {
        return std::ranges::count_if(picture.pixels, kind);
    };
    const auto isBetween = [](int value) { return value > 12 && value < 243; };
    const long greys = count(shown, [&](const Pixel& pixel) {
        return isBetween(pixel.r) && std::abs(pixel.r - pixel.g) < 12 && std::abs(pixel.g - pixel.b) < 12;
    });
    const long pinks = count(shown, [&](const Pixel& pixel) { return pixel.r > 243 && isBetween(pixel.g); });
    EXPECT_EQ(count(shown, [](const Pixel& pixel) { return testing::Value(pixel, Shows(Pixel{0, 0, 0, 255})); }), 64);
    EXPECT_EQ(greys, 0) << "the panel's edges are sharp";
    EXPECT_GT(pinks, 0) << "the world was drawn smaller and stretched, its card's edges mixed with the paper";

    for (int frame = 0; frame < 3; frame++) {
        Graphics::ShowDrawnFrame();
        Graphics::DrawFrame();
    }
    EXPECT_FALSE(Graphics::DrawFrame().isShown) << "nothing changed";
    panel.color = Color::Hex(0x0000FF);
    EXPECT_TRUE(Graphics::DrawFrame().isShown);
    EXPECT_EQ(
        count(RenderTarget::OfWindow().Read(), [](const Pixel& pixel) { return testing::Value(pixel, Shows(kBlue)); }),
        64);
}

// The endless mode's world holds no painted layers, so its paused fight never counted as a view that stood: it went on
// being drawn as a drive, smaller than the window and copied whole under its panels in every frame.
TEST_F(GraphicsInAWindowTest, AFightWhoseWorldStaysAsItWasHasAViewThatStands) {
    Spawn(R"({"at": [50, 0, 0], "turn": [0, 270, 0],
              "Camera": {"fieldOfView": 20.4, "background": "#FFFFFF", "cullingMask": "Default"}})");
    const Ref<Object> card = Spawn(R"({"at": [0, -5, 0]})");
    card->Add<Card>()->color = Color::Hex(0xFF0000);
    Graphics::ShowsMenu(false);
    for (int frame = 0; frame < StandingView::kFramesToStand + 2; frame++) {
        card->SetPosition({0, -5, frame * 0.01f});
        EXPECT_FALSE(Graphics::DrawFrame().viewHasStood) << "a moving world, frame " << frame;
    }
    int framesToStand = 1;
    while (framesToStand < 100 && !Graphics::DrawFrame().viewHasStood) {
        framesToStand++;
    }
    EXPECT_EQ(framesToStand, StandingView::kFramesToStand);
    bool hasStood = true;
    for (int frame = 0; frame < StandingView::kFramesToMove; frame++) {
        card->SetPosition({0, -5, frame * -0.01f});
        hasStood = Graphics::DrawFrame().viewHasStood;
    }
    EXPECT_FALSE(hasStood) << "it moves again";
}

// A result screen's sky hides the fight beneath it. The view stood while the fight was drawn as a drive under it, and
// no longer once the screen was drawn whole, without the world: it went back and forth between the two, and between
// the sizes of their pictures, about once a second.
TEST_F(GraphicsInAWindowTest, AFightHiddenUnderAPanelOverAllOfTheWindowHasAViewThatStands) {
    Spawn(R"({"at": [50, 0, 0], "turn": [0, 270, 0],
              "Camera": {"fieldOfView": 20.4, "background": "#FFFFFF", "cullingMask": "Default"}})");
    const Ref<Object> card = Spawn(R"({"at": [0, -5, 0]})");
    card->Add<Card>()->color = Color::Hex(0xFF0000);
    Spawn(R"({"at": [50, -5000, 0], "turn": [0, 270, 0],
              "Camera": {"parallelHeight": 270, "depth": 10, "background": "#3070C0", "cullingMask": "UI"}})");
    Spawn(R"({"layer": "UI", "at": [0, -4960, 0]})")->Add<Card>()->color = Color::Hex(0x000000);
    Graphics::ShowsMenu(false);
    int framesToStand = 1;
    for (int frame = 0; frame < 100 && !Graphics::DrawFrame().viewHasStood; frame++) {
        card->SetPosition({0, -5, frame * 0.01f});
        framesToStand++;
    }
    EXPECT_EQ(framesToStand, StandingView::kFramesToStand) << "though the world beneath moves";
    for (int frame = 0; frame < 100; frame++) {
        card->SetPosition({0, -5, frame * -0.01f});
        ASSERT_TRUE(Graphics::DrawFrame().viewHasStood) << frame;
    }
}

// A camera of the world that hides another beneath it, as a fight's over its far backdrop, hides no world.
TEST_F(GraphicsInAWindowTest, AWorldOverAnotherCameraOfTheWorldThatItHidesStillMoves) {
    Spawn(R"({"at": [50, 0, 0], "turn": [0, 270, 0],
              "Camera": {"fieldOfView": 20.4, "background": "#3070C0", "cullingMask": "Default"}})");
    Spawn(R"({"at": [50, 0, 0], "turn": [0, 270, 0],
              "Camera": {"fieldOfView": 20.4, "depth": 5, "background": "#FFFFFF", "cullingMask": "Default"}})");
    const Ref<Object> card = Spawn(R"({"at": [0, -5, 0]})");
    card->Add<Card>()->color = Color::Hex(0xFF0000);
    Graphics::ShowsMenu(false);
    for (int frame = 0; frame < 2 * StandingView::kFramesToStand; frame++) {
        card->SetPosition({0, -5, frame * 0.01f});
        ASSERT_FALSE(Graphics::DrawFrame().viewHasStood) << frame;
    }
}

}  // namespace
