#pragma once

#include <initializer_list>
#include <optional>

#include "engine/scene/Component.h"

class Camera;
class ChangeMaterialOffest;
class CoinSpawn;
class FlyEnemyWave;

enum class FlyModelState { Fly_Null, Fly_Start, Fly_Idle, Fly_Run, Fly_End };

/// The shooting stretch in the sky, in which the player steers the plane.
///
/// Its object is shown with the chapter, so that it can be found by name; its camera, backdrop, waves and clouds stay
/// hidden until the stretch needs them.
class FlyShootModel : public Component {
public:
    /// The lesson's camera goes once the player has tried the drag.
    static void HideTeachCamera();

    /// The partner's entrance into the sky, with the HUD's fly layout and its start banner.
    static void FlyPartnerIn();

    static inline Ref<FlyShootModel> self;

    FlyModelState curFlyModelState = FlyModelState::Fly_Null;

    Ref<Object> targetPos;  // the point that the plane flies to; its depth from the camera gives the play area
    Ref<Object> flyEnemyWave;
    Ref<Camera> thisCamera;
    Ref<Object> brackGround;
    Ref<Object> flyCloud;           // shown while the waves run
    Ref<Object> BrackGroundCamera;  // the child of that name if empty
    Ref<Object> TeachCamera;        // optional
    Ref<Object> accelerateEffect;   // optional
    float offsetAdd = 1;            // the backdrop's scroll during a speed-up
    float pathSpeedAdd = 1;         // fliers, magnets and coin spawners during a speed-up
    float spawnWaveAdd = 1;         // the wave clock during a speed-up

    // The play area, in the plane's vertical plane: its lower left corner and its size.
    float cameraLimitY = 0;
    float cameraLimitZ = 0;
    float cameraYArea = 0;
    float cameraZArea = 0;

    bool BeInFlyShootModelOver = false;  // the plane is in the sky, and the escape dialog was asked for
    float cameraDeepth = 0;
    List<Ref<ChangeMaterialOffest>> backGroundOffset;  // the backdrop's scrolling textures
    List<Ref<CoinSpawn>> coinSpawns;
    bool isAccelerate = false;
    float endAccelerateTm = 0;

    int showDis = 0;  // the distance flown, for the HUD

    /// A right-hand corner of the sky that the HUD covers, at the plane's depth: right of `fromZ`, and above `edgeY`
    /// at the top (the counter, the pause button and a boss's bar) or below it at the bottom (the fly skill's button).
    struct CoveredCorner {
        float fromZ = 0;
        float edgeY = 0;
        bool isTop = true;
    };

    /// The pixels that the counter and the pause button cover at the top right, with a boss's bar while it is shown
    /// beside them; none without the HUD.
    static std::optional<Rect> TopHudPixels();

    /// The corners that the HUD shows something in: none, one or both.
    List<CoveredCorner> HudCorners() const;

    /// The pixels that a shown widget and what is shown inside it cover; none if it shows nothing.
    static std::optional<Rect> CoveredPixels(const Object& widget);

    /// What all of them cover together.
    static std::optional<Rect> CoveredPixels(std::initializer_list<Ref<Object>> widgets);

    void SetFlyModel(FlyModelState state);
    void SetFlyStart();
    void SetFlyRun();
    void SetChangeFlyBackGround();
    void SetAccelerateMode(bool isAccelerate, float accelerateTm);
    void AddToCoinSpawn(Ref<CoinSpawn> coinSpawn);
    void RemoveFromCoinSpawn(Ref<CoinSpawn> coinSpawn);

private:
    friend Registration<FlyShootModel>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetCameraArea();
    bool IsCameraAreaStale() const;
    void SetFlyIdle();
    void StartAccelerate(float accelerateTm);
    void EndAccelerate();
    void HandOnSpeed(float backGroundAdd, float pathAdd, float waveAdd);
};
