/*
 * Stores key-value entries with both key and value encoded by LMD5Code. Each typed Save turns its
 * value into text and uses the string version, and the getters decode and then parse. All entry
 * keys pass through GetKey, so a change to how it builds them would leave existing saves
 * unreachable.
 */
#include "state/storage/LPlayerUtils.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "state/storage/LMD5Code.h"

namespace {

constexpr const char* kImeiKey = "imei";

}  // namespace

void LPlayerUtils::Save(std::string_view key, std::string_view value) {
    Store::SetString(GetKey(key), LMD5Code::Encode(value));
}

void LPlayerUtils::Save(std::string_view key, int value) {
    Save(key, std::to_string(value));
}

void LPlayerUtils::Save(std::string_view key, float value) {
    Save(key, fmt::format("{}", value));
}

std::string LPlayerUtils::GetString(std::string_view key, std::string_view fallback) {
    const std::string storedKey = GetKey(key);
    // Asks for the key first, so that a stored empty text comes back as empty and is not replaced
    // by the fallback.
    return Store::HasKey(storedKey) ? LMD5Code::Decode(Store::GetString(storedKey)) : std::string(fallback);
}

int LPlayerUtils::GetInt(std::string_view key, int fallback) {
    return HasKey(key) ? ParseInt(GetString(key)).value_or(0) : fallback;
}

float LPlayerUtils::GetFloat(std::string_view key, float fallback) {
    return HasKey(key) ? ParseFloat(GetString(key)).value_or(0) : fallback;
}

bool LPlayerUtils::HasKey(std::string_view key) {
    return Store::HasKey(GetKey(key));
}

void LPlayerUtils::DeleteKey(std::string_view key) {
    Store::DeleteKey(GetKey(key));
}

std::string LPlayerUtils::GetKey(std::string_view key) {
    // Read from the store each time: a store opened later, or imported, brings its own id.
    return LMD5Code::Encode(std::string(key) + GetSavedImei());
}

std::string LPlayerUtils::GetSavedImei() {
    // Uses Store directly with a plain key, because GetKey needs this id to build every other key;
    // going through GetString would recurse without end.
    std::string imei = Store::GetString(kImeiKey);
    if (imei.empty()) {
        imei = Device::UniqueId();
        // From here on the stored id wins, so the keys stay the same even if the device later
        // reports another one.
        Store::SetString(kImeiKey, imei);
    }
    return imei;
}
