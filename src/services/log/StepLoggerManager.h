#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Remembers which start-up steps have been posted for this version of the app.
class StepLogger : public Component {
public:
    bool IsStepSend(int step) const;
    void SaveStepSaved(int step) const;

protected:
    int version = 0;

private:
    std::string KeyOf(int step) const;
};

/// Tells the publisher's user server how far start-up has come: once for each step and version of the app.
class StepLoggerManager : public StepLogger {
public:
    /// Made on first use.
    static Ref<StepLoggerManager> Instance();

    void SendStep(int step);

private:
    friend Registration<StepLoggerManager>;

    void OnCreate() override;

    void ReadConfig();
    bool ReadIds(const std::string& asset, std::string_view appIdKey, std::string_view channelIdKey);
    void AskActivity();
    Routine Send(int step);

    std::string appId;
    std::string channelId;
    std::string imei;
};

/// The SDK layer's retired step log, which only says so.
class LStepLoggerManager : public StepLogger {
public:
    /// Made on first use.
    static Ref<LStepLoggerManager> Instance();

    void SendStep(int step) const;
};
