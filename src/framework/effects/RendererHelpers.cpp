// Components that look after a renderer.

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

/// Keeps the particle system on its object moving while the game is paused.
class DoParticle : public Component {
    void OnCreate() override { particle = Get<ParticleSystem>(); }

    void Update() override {
        if (particle && Time::Scale() == 0) {
            particle->Advance(Time::RealDelta());
        }
    }

    Ref<ParticleSystem> particle;
};

REGISTER(DoParticle, Component);

/// Gives a model another texture while it is mirrored, so that lettering on it still reads.
class ChangeTexture : public Component {
public:
    Ref<Renderer> thisSkin;
    Ref<Object> parentTF;  // the object that is mirrored
    float initLocalScaleX = 1;
    Texture texture1;  // mirrored
    Texture texture2;  // as made

private:
    void Update() override {
        const float scaleX = parentTF->LocalScale().x;
        if (scaleX == initLocalScaleX) {
            thisSkin->OwnMaterial().SetMainTexture(texture2);
        } else if (scaleX == -initLocalScaleX) {
            thisSkin->OwnMaterial().SetMainTexture(texture1);
        }
    }
};

REGISTER(ChangeTexture, Component, FIELDS(thisSkin, parentTF, initLocalScaleX, texture1, texture2));

/// Tells the materials of the renderer on its object where it stands, and how large its root is.
class UEffectAdjust : public Component {
public:
    bool isShareMat = true;

private:
    void Start() override {
        root = Owner().Root();
        if (const Ref<Renderer> renderer = Get<Renderer>()) {
            materials = isShareMat ? renderer->materials : renderer->OwnMaterials();
        }
    }

    void LateUpdate() override {
        for (Material& material : materials) {
            material.SetVector("_Position", Vec4(Owner().Position(), 0));
            material.SetVector("_Scale", Vec4(root->WorldScale(), 0));
        }
    }

    // Shared materials stay on bodies that go on being drawn: hidden halfway, the effect takes its band away from them.
    void OnDisable() override {
        for (Material& material : materials) {
            material.SetVector("_Scale", Vec4(0));
        }
    }

    Ref<Object> root;
    List<Material> materials;
};

REGISTER(UEffectAdjust, Component, FIELDS(isShareMat));

/// Keeps the trail of a reused object short for a moment, so that placing the object draws no streak.
class TrailRendererClear : public Component {
    static constexpr float kShortTrail = 0.01f;
    static constexpr float kShortForSeconds = 0.02f;

    void OnCreate() override {
        rend = Get<TrailRenderer>();
        if (rend) {
            time = rend->time;
        } else {
            SetEnabled(false);
        }
    }

    void OnEnable() override {
        hasRunShort = false;
        if (Time::Now() - hideTime < time) {
            rend->time = kShortTrail;
            restoreTime = Time::Now() + kShortForSeconds;
        } else if (restoreTime != kInfinity) {
            Restore();
        }
    }

    void OnDisable() override { hideTime = Time::Now(); }

    // A frame lasts longer than the short time: a copy shown between two frames would otherwise get its length back
    // before the trail had once dropped its old way.
    void Update() override {
        if (hasRunShort && Time::Now() > restoreTime) {
            Restore();
        }
    }

    void Restore() {
        rend->time = time;
        restoreTime = kInfinity;
    }

    void LateUpdate() override { hasRunShort = restoreTime != kInfinity; }

    Ref<TrailRenderer> rend;
    float time = 0;  // the trail's own length
    float hideTime = 0;
    float restoreTime = kInfinity;
    bool hasRunShort = false;
};

REGISTER(TrailRendererClear, Component);
