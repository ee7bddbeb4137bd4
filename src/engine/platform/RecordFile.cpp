/*
 * Saves a JSON value behind a one-line header that carries a CRC-32 of the text, and hands it back
 * only when that header matches. Both directions go through Store, so a file in the store's own
 * folder follows its transactions.
 */
#include "engine/platform/RecordFile.h"

#include <lzma.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"

namespace {

/// The format's name and a checksum of what follows; always of one length.
std::string HeaderFor(std::string_view body) {
    return fmt::format("RECORD1 {:08x}\n", lzma_crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size(), 0));
}

Json Decode(std::string_view bytes, const std::string& path) {
    // The header is 17 characters whatever the body, so the one for an empty body gives the length
    // to cut; min keeps substr from throwing on a shorter file.
    const std::string_view body = bytes.substr(std::min(HeaderFor("").size(), bytes.size()));
    if (!bytes.starts_with(HeaderFor(body))) {
        throw ContentError(path + ": the checksum is wrong");
    }
    return Json::Parse(body, path);
}

}  // namespace

bool RecordFile::SaveJson(const std::string& path, const Json& json) {
    const std::string body = json.Dump();
    return Store::WriteFile(path, HeaderFor(body) + body);
}

void RecordFile::LoadJson(const std::string& path, const std::function<void(const Json&)>& read) {
    const std::optional<std::string> bytes = Store::ReadFile(path);
    if (!bytes) {
        return;
    }
    // The callback runs inside the try as well, so a ContentError raised while converting the
    // value also sets the file aside.
    try {
        read(Decode(*bytes, path));
    } catch (const ContentError& error) {
        Log::Warning("{}; the file is kept as {}", error.what(), Files::SetAside(path));
    }
}
