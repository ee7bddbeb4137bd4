/*
 * Reads a portrait's settings from JSON and draws a template's enabled models through a parallel
 * view fitted round them. Draw measures the models along the viewer's axes, derives the picture's
 * height, middle and eye from that box, then lets each model submit itself to a draw list for the
 * painter. The round cut comes last, on the finished pixels.
 */
#include "engine/render/Portrait.h"

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/Templates.h"

namespace {

constexpr std::string_view kKeys[] = {"model", "turn", "tilt", "zoom", "focus", "round"};
constexpr float kBreathingRoom = 1.11f;

/// The models that a copy of the template would show.
List<Ref<Model>> ShownModels(const Object& root) {
    List<Ref<Model>> models = root.GetAllInChildren<Model>();
    models.RemoveIf([](const Ref<Model>& model) { return !model->IsEnabled(); });
    return models;
}

/// The box round the models' vertices along the axes of a viewer.
Bounds BoundsSeenFrom(const List<Ref<Model>>& models, Quat viewer) {
    Bounds bounds;
    for (const Ref<Model>& model : models) {
        const Mat4 toViewer = glm::mat4_cast(Inverse(viewer)) * model->Owner().WorldMatrix();
        // Turns each vertex rather than the corners of a model's box, which would fit a tilted
        // model too loosely.
        for (const Vertex& vertex : model->ReadMesh().vertices) {
            bounds.Include(Vec3(toViewer * Vec4(vertex.position, 1)));
        }
    }
    return bounds;
}

/// A small portrait needs a bolder line than a large one to read.
float LineScale(float pictureHeight) {
    // Grows with the square root: a height of 100 gives 1.1 and 400 gives 2.2, so four times the
    // height only doubles the line.
    return 0.11f * std::sqrt(pictureHeight);
}

void CutRound(Bitmap& picture) {
    const Vec2 middle = Vec2(picture.width, picture.height) / 2.0f;
    const float radius = std::min(middle.x, middle.y);
    for (int y = 0; y < picture.height; y++) {
        for (int x = 0; x < picture.width; x++) {
            // Fades over the last pixel: with a radius of 50, a pixel centre 49.5 from the middle
            // keeps half, and one 50 or more away keeps nothing.
            const float share = Clamp01(radius - Distance(Vec2(x, y) + 0.5f, middle));
            Pixel& pixel = picture.At(x, y);
            // Colour shrinks along with alpha, as premultiplied pixels need.
            for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a}) {
                *channel = static_cast<uint8_t>(*channel * share);
            }
        }
    }
}

}  // namespace

Portrait Portrait::FromJson(const Json& json, std::initializer_list<std::string_view> otherKeys) {
    Portrait portrait;
    const Json& name = json.IsString() ? json : json["model"];
    portrait.model = name.AsString();
    if (!Content::HasDocument(portrait.model)) {
        name.Fail(fmt::format("there is no template \"{}\"", portrait.model));
    }
    if (json.IsString()) {
        return portrait;
    }
    for (const auto& [key, value] : json.Members()) {
        // A misspelt key fails here instead of silently leaving its default in place.
        if (std::ranges::count(kKeys, key) + std::ranges::count(otherKeys, key) == 0) {
            value.Fail(fmt::format("a portrait has no \"{}\"", key));
        }
    }
    portrait.turn = json.FloatOr("turn", portrait.turn);
    portrait.tilt = json.FloatOr("tilt", portrait.tilt);
    portrait.zoom = json.FloatOr("zoom", portrait.zoom);
    portrait.focus = json.Vec2Or("focus", portrait.focus);
    portrait.round = json.BoolOr("round", portrait.round);
    // The default of 1 passes, so this fails only for a zoom that was given. Draw divides by it.
    if (portrait.zoom <= 0) {
        json["zoom"].Fail("must be above 0");
    }
    return portrait;
}

Bitmap Portrait::Draw(int width, int height) const {
    const Object& root = Templates::Get(model);
    const List<Ref<Model>> models = ShownModels(root);
    // The model faces +z, so a viewer with a yaw of 180 meets its eyes.
    const Quat viewer = Euler(tilt, 180 + turn, 0);
    const Bounds bounds = BoundsSeenFrom(models, viewer);
    if (bounds.IsEmpty()) {
        return Bitmap(width, height);
    }

    const Vec2 size = Vec2(width, height) * 2.0f;
    const float aspect = size.x / size.y;
    // A box 4 wide and 1 high in a 200 by 100 picture needs max(1, 4 / 2) = 2 units of height,
    // 2.22 with the margin.
    const float wholeHeight = std::max(bounds.Size().y, bounds.Size().x / aspect) * kBreathingRoom;
    // A focus of 0.5 adds nothing; 1 moves the middle by half the whole picture, to its right or
    // top edge. Zoom plays no part in this distance.
    const Vec2 middle = Vec2(bounds.Center()) + (focus - 0.5f) * Vec2(aspect, 1) * wholeHeight;
    // The middle is in the viewer's axes, so the viewer's turn takes it back to the world. The eye
    // stands one picture height before the nearest vertex, and the depth below leaves as much
    // behind the farthest.
    const Vec3 eye = viewer * Vec3(middle, bounds.min.z - wholeHeight);
    View view = View::Parallel(eye, viewer, wholeHeight / zoom, bounds.Size().z + 2 * wholeHeight, size);
    view.lineScale = LineScale(size.y);

    DrawList list;
    // The view must be set before the models submit, since they read it to choose their detail and
    // to skip what is out of sight.
    list.Reset(view);
    for (const Ref<Model>& part : models) {
        part->Submit(list);
    }
    Bitmap picture = Painter::Get().DrawHalved(list);
    if (round) {
        CutRound(picture);
    }
    return picture;
}
