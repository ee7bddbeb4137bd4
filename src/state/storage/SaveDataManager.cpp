/*
 * Handles values that may sit in the store under their plain name or, encoded through
 * LPlayerUtils, under a prefixed one. ReadLocal moves a plain int to the encoded side when it
 * meets one.
 */
#include "state/storage/SaveDataManager.h"

#include "engine/platform/Files.h"
#include "state/storage/LPlayerUtils.h"

namespace {

std::string ScrambledName(std::string_view name) {
    return "MScripts" + std::string(name);
}

}  // namespace

bool SaveDataManager::HasKey(std::string_view name) {
    return LPlayerUtils::HasKey(ScrambledName(name)) || Store::HasKey(name);
}

void SaveDataManager::DeleteKey(std::string_view name) {
    Store::DeleteKey(name);
    LPlayerUtils::DeleteKey(ScrambledName(name));
}

int SaveDataManager::ReadLocal(std::string_view name) {
    const std::optional<Store::Value> plain = Store::Find(name);
    // Only an int is moved; a plain value of another type stays where it is, and the encoded entry
    // answers, or 0.
    if (plain && std::holds_alternative<int>(*plain)) {
        SaveData_MD5(name, std::get<int>(*plain));
    }
    return LPlayerUtils::GetInt(ScrambledName(name));
}

void SaveDataManager::SaveData_MD5(std::string_view name, int value) {
    // A plain int left behind would overwrite the new value at the next ReadLocal.
    Store::DeleteKey(name);
    LPlayerUtils::Save(ScrambledName(name), value);
}

// The name goes into the path unchanged, so it must be usable as a file name.
std::string SaveDataManager::PathOf(std::string_view name) {
    return fmt::format("{}/{}.bin", Files::DataFolder(), name);
}
