#pragma once

#include <string>

#include "engine/core/Faults.h"
#include "services/bridge/JavaClass.h"

/// The utility library's copy of the SDK facade.
class UTarvel {
public:
    static JavaClass GetSDKJavaClass() {
        NotYetWritten("UTarvel::GetSDKJavaClass");
        return {};
    }

    static void recordErrorLog(const std::string& /*msg*/) { NotYetWritten("UTarvel::recordErrorLog"); }
    static bool IsTestChannel() { return NotYetWritten("UTarvel::IsTestChannel"); }

    /// Whether the linker marks the build as one without the publisher's Java classes.
    static bool IsVxGame() { return NotYetWritten("UTarvel::IsVxGame"); }
};
