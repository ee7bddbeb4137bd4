#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Which axes a moving or turning component works along.
enum class VeskoSpace { Self, World };

/// Keeps its object on another, axis by axis, and turned as it is.
class VeskoFollow : public Component {
public:
    Ref<Object> target;
    bool isGlobal = true;
    bool isRot = true;
    bool isPosX = true;
    bool isPosY = true;
    bool isPosZ = true;
    Vec3 selfVec{0};

    /// For a target set from code.
    void SetFollow();

private:
    void Start() override;
    void Update() override;
};

/// Keeps its object facing a target, or the main camera.
class VeskoLookAt : public Component {
public:
    Ref<Object> target;

    void SetLook();

private:
    void Start() override;
    void Update() override;
};

class VeskoMonoMove : public Component {
public:
    VeskoSpace moveSpace = VeskoSpace::Self;
    Vec3 moveSpeed{0};  // units a second

private:
    void Update() override;
};

class VeskoMonoRotation : public Component {
public:
    VeskoSpace rotSpace = VeskoSpace::Self;
    bool isAngle = false;  // about rotAxis, else by the Euler angles of rotSpeed
    Vec3 rotSpeed{0};      // degrees a second
    Vec3 rotAxis{0, 1, 0};
    float rotAngle = 0;

private:
    void Update() override;
};

/// Scrolls the main texture of a material, wrapping it between two offsets. Every user of the material scrolls too.
class VeskoUVAnim : public Component {
public:
    Material animMaterial;
    Vec2 offsetSpeed{1, 1};
    Vec2 offsetMin{-1, -1};
    Vec2 offsetMax{1, 1};
    Vec2 defOffset{0};
    Vec2 currOffset{0};

    void SetMaterial(Material material);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool CanScroll() const { return animMaterial && animMaterial.MainTexture(); }
};

/// Puts the materials of the renderers on its object into one render queue.
class VeskoRenderQueue : public Component {
public:
    int renderQueueBase = 3000;
    bool autoPlay = true;

    void SetRenderQueue();
    void GetQueue();

private:
    void Start() override;
};

class VeskoSortingOrder : public Component {
public:
    int sortingOrder = 200;
    bool autoPlay = true;

    void SetSortingOrder();
    void GetOrder();

private:
    void Start() override;
};

/// Puts the animator on its object into a pose at once.
class VeskoAnimator : public Component {
public:
    std::string anim;
    int layer = 0;
    float time = 0;  // from 0 to 1 through the state

    void PlayAnim();
};
