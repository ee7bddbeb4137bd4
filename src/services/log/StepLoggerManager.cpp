#include "services/log/StepLoggerManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "framework/base/Singletons.h"
#include "services/bridge/JavaClass.h"
#include "services/bridge/PublisherSettings.h"

REGISTER(StepLoggerManager, Component, STATE(version, appId, channelId, imei), CALLS(SendStep, IsStepSend));
REGISTER(LStepLoggerManager, Component, CALLS(SendStep));

std::string StepLogger::KeyOf(int step) const {
    return fmt::format("Step_Logger_{}{}", step, version);
}

bool StepLogger::IsStepSend(int step) const {
    return Store::GetInt(KeyOf(step)) == 1;
}

void StepLogger::SaveStepSaved(int step) const {
    Store::SetInt(KeyOf(step), 1);
}

Ref<StepLoggerManager> StepLoggerManager::Instance() {
    return FindOrCreate<StepLoggerManager>("", true);
}

void StepLoggerManager::OnCreate() {
    Owner().KeepAcrossScenes();
    version = ParseInt(Store::GetString("version")).value_or(0);
    appId = Store::GetString("appId");
    imei = Store::GetString("imei");
    ReadConfig();
    if (!Branch::IsDevice()) {
        return;
    }
    try {
        AskActivity();
    } catch (const JavaError& error) {
        Log::Error("get versionCode error:{}", error.what());
    }
}

void StepLoggerManager::ReadConfig() {
    if (!ReadIds("cha.chg", "gameId", "channelId")) {
        ReadIds("sdk_res/config.txt", "sdk_appid", "sdk_channelid");
    }
}

bool StepLoggerManager::ReadIds(const std::string& asset, std::string_view appIdKey, std::string_view channelIdKey) {
    const std::optional<std::string> text = Files::ReadAsset(asset);
    if (!text) {
        return false;
    }
    for (const std::string& line : Split(Replace(Replace(*text, "\\", ""), "\r", "\n"), "\n")) {
        const List<std::string> parts = Split(line, "=");
        if (parts.HasIndex(1) && line.starts_with(appIdKey)) {
            appId = parts[1];
        } else if (parts.HasIndex(1) && line.starts_with(channelIdKey)) {
            channelId = parts[1];
        }
    }
    return true;
}

void StepLoggerManager::AskActivity() {
    const JavaObject activity = Java::Activity();
    if (const auto packages = activity.Call<JavaObject>("getPackageManager")) {
        const auto packageName = activity.Call<std::string>("getPackageName");
        Log::Info("获取当前版本_1 {} {}", version, packageName);
        version = packages.Call<JavaObject>("getPackageInfo", packageName, 0).Call<int>("versionCode");
        Log::Info("获取当前版本_2 {} {}", version, packageName);
    }
    if (const auto phone = activity.Call<JavaObject>("getSystemService", std::string("phone"))) {
        Log::Info("获取当前imei_1 {}", imei);
        imei = phone.Call<std::string>("getDeviceId");
    }
    if (imei.empty()) {
        imei = Device::UniqueId();
        Log::Info("获取当前imei_2 {}", imei);
    }
}

void StepLoggerManager::SendStep(int step) {
    if (!IsStepSend(step)) {
        Run(Send(step));
    }
}

Routine StepLoggerManager::Send(int step) {
    WebForm form;
    form.Add("versionCode", version);
    form.Add("app_id", appId);
    form.Add("channel_id", channelId);
    form.Add("imei", imei);
    form.Add("type", step);
    form.Add("mobile", Device::Model());
    form.Add("ram", Device::MemoryMegabytes());
    WebRequest request(PublisherSettings::UserServerUrl("/game/addInitLog"), form);
    co_await request.Send();
    if (!request.Failed()) {
        SaveStepSaved(step);
        Log::Info("发送日志{}=>{}", step, request.Text());
    }
}

Ref<LStepLoggerManager> LStepLoggerManager::Instance() {
    return FindOrCreate<LStepLoggerManager>("", true);
}

void LStepLoggerManager::SendStep(int) const {
    Log::Info("StepLoggerManager的调用游戏可以取消发送 2017年7月18日10:33:25");
}
