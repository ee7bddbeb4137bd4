#include "playtest/Studio.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Playtest.h"

namespace {

/// The share of the picture that the subject may span.
constexpr float kFill = 0.84f;
/// The room given to what has no models, such as an effect.
constexpr float kEffectRadius = 8;

/// Game components expect a game around them.
void KeepOnlyLooks(Object& object) {
    // An animator binds its events when it is first used: it does so while their receivers are still there, and its
    // events then reach no one, rather than finding a part without the receiver that its graph names.
    for (const Ref<Animator>& animator : object.GetAllInChildren<Animator>(Hidden::Include)) {
        animator->CurrentState();
    }
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(Hidden::Include)) {
        if (!component.As<Drawable>() && !component.As<Animator>()) {
            component->DestroyComponent();
        }
    }
    World::DestroyPending();
}

}  // namespace

Studio::Studio(Playtest& game, const std::string& templateName) {
    game.LoadScene("Studio");
    camera = Camera::Main();
    camera->cullingMask = ~LayerMask::Of("UI");
    const Object& source = Templates::Get(templateName);
    if (source.Has<RectTransform>()) {
        // The studio's own canvas: a panel put under the kept one, which a level leaves, would stay over every later
        // picture.
        subject = source.Copy(Playtest::Find("StudioUi/Canvas"));
    } else {
        subject = source.Copy(Playtest::Find("Wings"));
        KeepOnlyLooks(*subject);
        subject->SetParent(nullptr);
    }
    subject->Show();
    game.RunFrame();
}

void Studio::FitPose() {
    for (const Ref<Model>& model : subject->GetAllInChildren<Model>()) {
        for (const Vertex& vertex : model->ReadMesh().vertices) {
            points.push_back(model->Owner().TransformPoint(vertex.position));
        }
    }
}

Bitmap Studio::TakePicture(const ViewAngle& angle) {
    if (points.empty()) {
        points = {subject->Position() - kEffectRadius, subject->Position() + kEffectRadius};
    }
    const Quat viewer = Euler(angle.pitch, 180 + angle.yaw, 0);
    Bounds seen;
    for (const Vec3& point : points) {
        seen.Include(Inverse(viewer) * point);
    }

    const Vec2 spread = std::tan(Radians(camera->fieldOfView / 2)) * kFill * Vec2(camera->Aspect(), 1);
    float distance = 0;
    for (const Vec3& point : points) {
        const Vec3 offset = Inverse(viewer) * point - seen.Center();
        const Vec2 depthNeeded = glm::abs(Vec2(offset)) / spread;
        distance = std::max(distance, std::max(depthNeeded.x, depthNeeded.y) - offset.z);
    }
    distance /= angle.zoom;

    camera->Owner().SetRotation(viewer);
    camera->Owner().SetPosition(viewer * (seen.Center() - kForward * distance));
    camera->nearClip = distance / 50;
    camera->farClip = 2 * (distance + seen.Size().z);
    return Graphics::TakePicture();
}
