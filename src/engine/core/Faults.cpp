#include "engine/core/Faults.h"

#include <map>
#include <string>

#include "engine/core/Log.h"

namespace {

/// A fault in an update comes back every frame; it is counted each time but logged only this often.
constexpr int kMostRepeatsLogged = 3;

int faultCount = 0;

}  // namespace

void Faults::Report(std::string_view where, std::string_view what) {
    static std::map<std::string, int> repeats;
    ++faultCount;
    const std::string line = fmt::format("fault in {}: {}", where, what);
    if (++repeats[line] <= kMostRepeatsLogged) {
        Log::Write(LogLevel::Error, line);
    }
}

int Faults::Count() {
    return faultCount;
}
