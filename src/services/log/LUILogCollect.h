#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

/// Passes the gravest log entries on to the SDK and, in test builds, keeps errors in a file. It hears only what is
/// handed to ParseLog.
class LUILogCollect : public Component {
public:
    bool NeedSendToServer = true;

    void ParseLog(const std::string& condition, const std::string& stackTrace, LogLevel type) const;
    static void WriteToFile(const std::string& message);

protected:
    virtual void RecordError(const std::string& message) const;
    virtual bool IsTestBuild() const;
};
