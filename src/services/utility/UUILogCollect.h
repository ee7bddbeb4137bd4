#pragma once

#include <optional>

#include "services/log/LUILogCollect.h"

/// The utility library's log collector, which listens to the engine's log by itself.
class UUILogCollect : public LUILogCollect {
private:
    void Start() override;
    void OnDestroy() override { subscription.reset(); }

    void RecordError(const std::string& message) const override;
    bool IsTestBuild() const override;

    void OnLogger(LogLevel type, std::string_view line);

    std::optional<Log::Subscription> subscription;
    bool isParsing = false;
};
