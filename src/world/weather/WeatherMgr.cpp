/*
 * Keeps a pool of weather tiles, an amount of snow on a list of materials, and a sound for each
 * kind. SetWeather reuses or copies tiles, crosses the sounds over and restarts the snow clock;
 * HideAllWeather hides the tiles, fades the sound out and, after snow, starts the melt. Update
 * runs the effect of the current kind and, on a flag of its own, the melt. Both snow phases count
 * on the same snowTime, so whatever starts a phase has to set it to 0.
 */
#include "world/weather/WeatherMgr.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/base/Tool.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

ENUM(weatherType, Null, Snow, Rain, Leaf);
RECORD(weatherRateData, FIELDS(type, rate));
RECORD(LeafEffet, FIELDS(leafEffectInterval, leafEffectExitTime, leafEffectPosY, leafEffectPosZMin, leafEffectPosZMax),
       STATE(leafEffectTime, leafEffectObj));
REGISTER(WeatherMgr, Component,
         FIELDS(leafEffectListData, leafEfecetDeviation, leafEffect, materiaTreelList, materialTextureList,
                snowTextureShader, snowComeCurve, snowExitCurve, soundFade),
         STATE(Instance, weatherPool, weatherFixPos, isWeather, curType, isExitSnow, snowTime),
         CALLS(Init, HideAllWeather));

namespace {

constexpr const char* kTemplateFolder = "Weather/";
constexpr float kTileLength = 100;  // along the road
constexpr int kSpotDraws = 100;
// The manager's child that sounds a kind is named after it; a scene's zones often take the bare name.
constexpr const char* kSoundSuffix = "Sound";

}  // namespace

void WeatherMgr::OnLoaded(const Json& source) {
    const std::vector<Curve::Key>& melt = snowExitCurve.Keys();
    // The check for an empty curve comes first, because back() needs at least one key.
    if (melt.empty() || melt.back().value != 0) {
        source.Fail("snowExitCurve must end at exactly 0, or the snow never stops melting");
    }
}

void WeatherMgr::OnCreate() {
    Owner().KeepAcrossScenes();
    Instance = this;
    Init();
}

void WeatherMgr::OnDestroy() {
    for (Material& material : materialTextureList) {
        material.SetFloat("_MixNum", 0);
    }
}

void WeatherMgr::Init() {
    isWeather = false;
    curType = weatherType::Null;
    // Snow that was melting as the last scene ended would otherwise come back over the new one.
    isExitSnow = false;
    snowTime = 0;
    for (const Material& tree : materiaTreelList) {
        // Init runs again for later scenes on the same manager, so without this check the list
        // would grow by the trees each time.
        if (!materialTextureList.Contains(tree)) {
            materialTextureList.Add(tree);
        }
    }
    for (Material& material : materialTextureList) {
        if (material.GetShader() != snowTextureShader) {
            material.SetShader(snowTextureShader);
        }
        material.SetFloat("_Num", 0);
        material.SetFloat("_MixNum", 0);
    }
    // Only forgets the tiles, without hiding or destroying them.
    weatherPool.clear();
    SilenceSounds();
}

void WeatherMgr::SetWeather(weatherType type, int num, Vec3 pos) {
    const Object& weather = Templates::Get(kTemplateFolder + NameOf(type));
    weatherFixPos = FixedPosition();
    // Counts the tiles in place, not those looked at, so that the row has no gaps. If 5 are wanted
    // and 2 are found, these go to 0 and 100 and the loop below adds copies at 200, 300 and 400.
    int i = 0;
    for (const Ref<Object>& tile : weatherPool.Copy()) {
        if (i >= num) {
            break;
        }
        if (!tile) {
            continue;
        }
        // A part of the name is enough, so a copy whose name has something added still matches.
        if (tile->Name().find(weather.Name()) != std::string::npos) {
            tile->Show();
            tile->SetPosition(weatherFixPos + Vec3(0, 0, kTileLength * i) + pos);
            ++i;
        } else {
            tile->Hide();
        }
    }
    for (int k = i; k < num; ++k) {
        weatherPool.Add(weather.Copy(weatherFixPos + Vec3(0, 0, kTileLength * k) + pos, kNoRotation));
    }
    if (curType != type) {
        FadeSound(curType, 0);
    }
    FadeSound(type, 1);
    curType = type;
    isWeather = true;
    snowTime = 0;
}

Vec3 WeatherMgr::FixedPosition() const {
    // In endless mode the row starts at the camera's present z, otherwise at the StartPoint's, or
    // at 0 without one. Only z is taken from them; x and y come from the caller's shift alone.
    if (Data::self && Data::self->endlessMode && CameraMgr::self) {
        return {0, 0, CameraMgr::self->Owner().Position().z};
    }
    const Ref<Object> start = World::Find("StartPoint");
    return {0, 0, start ? start->Position().z : 0};
}

void WeatherMgr::HideAllWeather() {
    for (const Ref<Object>& tile : weatherPool) {
        if (tile) {
            tile->Hide();
        }
    }
    // Has to be read before curType becomes Null below, and so has the sound to fade. Snow is the
    // one kind that leaves something on the materials to take away slowly.
    if (curType == weatherType::Snow) {
        isExitSnow = true;
    }
    FadeSound(curType, 0);
    curType = weatherType::Null;
    snowTime = 0;
    isWeather = false;
}

void WeatherMgr::Update() {
    if (isWeather && Player::self) {
        if (curType == weatherType::Snow) {
            SnowEffect();
        } else if (curType == weatherType::Leaf) {
            LeafEffect();
        }
    }
    // Stands outside the check above, because HideAllWeather clears isWeather in the same call
    // that starts the melt.
    if (isExitSnow) {
        SnowExit();
    }
}

void WeatherMgr::SetSnowAmount(float amount) {
    for (Material& material : materialTextureList) {
        material.SetFloat("_MixNum", amount);
    }
}

void WeatherMgr::SnowEffect() {
    snowTime += Tool::deltaTime;
    SetSnowAmount(snowComeCurve.Evaluate(snowTime));
}

void WeatherMgr::SnowExit() {
    snowTime += Tool::deltaTime;
    const float amount = snowExitCurve.Evaluate(snowTime);
    SetSnowAmount(amount);
    // Ends only after the 0 has been written to the materials, so no snow is left on them.
    if (amount == 0) {
        isExitSnow = false;
        snowTime = 0;
    }
}

void WeatherMgr::LeafEffect() {
    for (LeafEffet& leaf : leafEffectListData) {
        leaf.leafEffectTime += Tool::deltaTime;
        // The clock restarts as a burst begins, so the burst's own length is added once there has
        // been one. With the defaults of 10 and 2, the first comes after 10 s and the later ones
        // about 12 s apart.
        const float wait = leaf.leafEffectInterval + (leaf.leafEffectObj ? leaf.leafEffectExitTime : 0);
        if (leaf.leafEffectTime > wait) {
            BlowLeaves(leaf);
        }
    }
}

void WeatherMgr::BlowLeaves(LeafEffet& leaf) {
    if (!leaf.leafEffectObj) {
        leaf.leafEffectObj = leafEffect->Copy();
    }
    const Ref<Object> leaves = leaf.leafEffectObj;
    leaves->SetPosition(LeafSpot(leaf));
    leaves->Show();
    leaf.leafEffectTime = 0;
    Tool::SetCoroutine(
        *this,
        [leaves] {
            // The leaves may be gone by the time the wait is over.
            if (leaves) {
                leaves->Hide();
            }
        },
        leaf.leafEffectExitTime);
}

// Leaves that blow over the tank would hide it, so the spot is drawn again until it lies clear of the tank.
Vec3 WeatherMgr::LeafSpot(const LeafEffet& leaf) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return kZero;
    }
    // The camera's x as depth matches what Cloud works out for an object at x 0, so the spot lies
    // in that plane.
    const float depth = camera->Owner().Position().x;
    // Needs the tank; Update has checked for it before the leaf effect runs.
    const float tankZ = Player::self->Owner().Position().z;
    Vec3 spot;
    // The number of draws is limited, so a range that lies wholly near the tank cannot hang the
    // frame; the last spot is then used as it is.
    for (int draw = 0; draw < kSpotDraws; ++draw) {
        const float across = Draw(leaf.leafEffectPosZMin, leaf.leafEffectPosZMax);
        spot = camera->ViewportToWorldPoint({across, leaf.leafEffectPosY, depth});
        if (std::abs(spot.z - tankZ) >= leafEfecetDeviation) {
            break;
        }
    }
    return spot;
}

Ref<AudioSource> WeatherMgr::SoundOf(weatherType type) const {
    const Ref<Object> sound = Owner().Find(NameOf(type) + kSoundSuffix);
    return sound ? sound->Get<AudioSource>() : nullptr;
}

// The tiles lie along the whole road, so the sound is the manager's own: it would stack if each tile carried one.
void WeatherMgr::FadeSound(weatherType type, float to) {
    const Ref<AudioSource> sound = SoundOf(type);
    // A kind without a child of its name stays silent.
    if (!sound) {
        return;
    }
    // A fade still under way would pull the volume the other way and, if it was dying away, stop
    // the source at its end.
    Tween::KillAll(sound);
    // A source caught while it dies away still plays, so it swells from the volume it has reached;
    // only a stopped one begins at 0.
    if (to > 0 && !sound->IsPlaying()) {
        sound->volume = 0;
        sound->Play();
    }
    Tween::Field(*sound, sound->volume, to, soundFade).SetEase(Ease::Linear).SetRealTime().OnComplete([sound, to] {
        if (sound && to == 0) {
            sound->Stop();
        }
    });
}

// A new scene starts in silence, also when the last one ended while its weather was dying away.
void WeatherMgr::SilenceSounds() {
    for (const Ref<AudioSource>& sound : Owner().GetAllInChildren<AudioSource>(Hidden::Include)) {
        Tween::KillAll(sound);
        sound->Stop();
        sound->volume = 0;
    }
}
