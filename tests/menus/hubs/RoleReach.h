#pragma once

#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"

/// Where the surfaces of the models shown below an object lie on the screen, in pixels from the bottom left: a role on
/// the garage's turntable, or in a panel's showcase, to the vertex.
class RoleReach {
public:
    static constexpr Rect kNothing{Vec2(kInfinity), Vec2(-kInfinity)};

    static Rect Joined(const Rect& one, const Rect& other) {
        return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
    }

    Rect Of(const Object& role) {
        Rect reach = kNothing;
        const Ref<Canvas> canvas = Canvas::Outermost(role);
        const Camera& camera = canvas ? *canvas->camera : *Camera::Main();
        for (const Ref<Model>& model : role.GetAllInChildren<Model>()) {
            const Mat4 placement = model->Owner().WorldMatrix();
            for (const Vertex& vertex : MeshOf(*model).vertices) {
                const Vec2 point(camera.WorldToScreenPoint(Vec3(placement * Vec4(vertex.position, 1))));
                reach = Joined(reach, {point, point});
            }
        }
        return reach;
    }

private:
    const MeshData& MeshOf(const Model& model) {
        auto [found, isNew] = meshes.try_emplace(&model);
        if (isNew) {
            found->second = model.ReadMesh();
        }
        return found->second;
    }

    std::unordered_map<const Model*, MeshData> meshes;
};
