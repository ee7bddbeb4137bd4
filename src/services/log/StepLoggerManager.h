#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Tells the publisher's user server how far start-up has come: once for each step and version of the app.
class StepLoggerManager : public Component {
public:
    /// Made on first use.
    static Ref<StepLoggerManager> Instance();

    void SendStep(int step);
    bool IsStepSend(int step) const;

private:
    friend Registration<StepLoggerManager>;

    void OnCreate() override;

    void AskActivity();
    Routine Send(int step);

    int version = 0;
    std::string appId;
    std::string channelId;
    std::string imei;
};
