#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class AudioSource;

/// The kinds of weather. Each name also names the template that shows it.
enum class weatherType { Null, Snow, Rain, Leaf };

/// One candidate of a weather zone, with its chance.
struct weatherRateData {
    weatherType type = weatherType::Null;
    float rate = 0;
};

/// A spot where bursts of leaves blow through the view, now and then.
struct LeafEffet {
    float leafEffectInterval = 10;  // seconds between two bursts
    float leafEffectExitTime = 2;   // seconds a burst lasts
    float leafEffectTime = 0;
    Ref<Object> leafEffectObj;  // made on first use, then reused
    float leafEffectPosY = 0;   // the height in the view, 0 at the bottom
    float leafEffectPosZMin = 0.3f;
    float leafEffectPosZMax = 0.7f;
};

/// Rain, snow and falling leaves. One lives for the whole run, and the weather zones of a chapter start and stop it.
/// A kind is heard through the looping source of the manager's child "RainSound", "SnowSound" and so on, once however
/// many tiles it lays.
class WeatherMgr : public Component {
public:
    static inline Ref<WeatherMgr> Instance;

    // Set by content

    List<LeafEffet> leafEffectListData;
    float leafEfecetDeviation = 10;  // no leaves are put this near the tank, along the road
    Ref<Object> leafEffect;
    List<Material> materiaTreelList;     // also covered by snow
    List<Material> materialTextureList;  // the ground and the scenery
    Shader snowTextureShader;
    Curve snowComeCurve;     // how much snow lies, over the seconds since it began
    Curve snowExitCurve;     // and over the seconds since it began to melt; it must end at 0
    float soundFade = 1.5f;  // real seconds in which a weather's sound swells or dies away

    // How it stands

    List<Ref<Object>> weatherPool;  // the weather tiles made in this scene
    Vec3 weatherFixPos;
    bool isWeather = false;
    weatherType curType = weatherType::Null;
    bool isExitSnow = false;
    float snowTime = 0;

    /// Clears the sky for a new scene.
    void Init();

    /// Lays out `num` tiles of a weather, one every 100 units along the road from the start, shifted by `pos`.
    void SetWeather(weatherType type, int num, Vec3 pos);

    void HideAllWeather();

    /// Draws for the look only, so that the game's own sequence is left alone.
    static float Draw(float from, float to) { return looks.Float(from, to); }

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    Vec3 FixedPosition() const;
    void SetSnowAmount(float amount);
    void SnowEffect();
    void SnowExit();
    void LeafEffect();
    Ref<AudioSource> SoundOf(weatherType type) const;
    void FadeSound(weatherType type, float to);
    void SilenceSounds();
    void BlowLeaves(LeafEffet& leaf);
    Vec3 LeafSpot(const LeafEffet& leaf) const;

    static inline RandomSequence looks{0x5EA7};
};
