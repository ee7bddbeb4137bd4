/*
 * Draws one weather from a list of chances as soon as the tank exists, has WeatherMgr lay it out
 * and passes the kind to the props. Switching off hides the weather and sets the props back to
 * Null, and the next switching on draws anew.
 */
#include "world/weather/SingleWeather.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "player/tank/Player.h"
#include "world/mechanisms/PlayerSide.h"
#include "world/scenery/DynamicObject.h"

REGISTER(SingleWeather, Component, FIELDS(data, num, creatPos, dynamicObjectParent), STATE(isCreated, dynamicObjects),
         CALLS(creatWeather));
REGISTER(ShowWeather, Component, FIELDS(hideWeather, showWeather), STATE(isTrigger));

void SingleWeather::OnCreate() {
    if (dynamicObjectParent) {
        dynamicObjects = dynamicObjectParent->GetAllInChildren<DynamicObject>(Hidden::Include);
    }
}

void SingleWeather::OnEnable() {
    isCreated = false;
}

void SingleWeather::Update() {
    if (!isCreated && Player::self) {
        // Set before the draw, so that a draw that misses is not repeated on the next frame.
        isCreated = true;
        creatWeather();
    }
}

void SingleWeather::creatWeather() {
    // With rates 0.3 and 0.5, a first draw of 0.6 misses, and the second candidate then needs a
    // fresh draw between 0.3 and 0.8.
    const weatherType type = Choose(data, [] { return WeatherMgr::Draw(0, 1); });
    if (type == weatherType::Null) {
        return;
    }
    WeatherMgr::Instance->SetWeather(type, num, creatPos);
    SetDynamicObjects(type);
}

void SingleWeather::OnDisable() {
    if (WeatherMgr::Instance) {
        WeatherMgr::Instance->HideAllWeather();
    }
    SetDynamicObjects(weatherType::Null);
}

void SingleWeather::SetDynamicObjects(weatherType type) {
    for (const Ref<DynamicObject>& prop : dynamicObjects) {
        if (prop) {
            prop->SetState(type);
        }
    }
}

void ShowWeather::OnTriggerEnter(Collider& other) {
    if (isTrigger || !PlayerSide::TankOf(other)) {
        return;
    }
    isTrigger = true;
    if (hideWeather) {
        hideWeather->Hide();
    }
    if (showWeather) {
        showWeather->Show();
    }
    Owner().Hide();
}
