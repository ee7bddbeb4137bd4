#include "world/weather/WeatherMgr.h"

#include "engine/reflect/Register.h"

REGISTER(WeatherMgr, Component, STATE(Instance));

void WeatherMgr::OnCreate() {
    Owner().KeepAcrossScenes();
    Instance = this;
}

void WeatherMgr::Init() {
    NotYetWritten("WeatherMgr::Init");
}
