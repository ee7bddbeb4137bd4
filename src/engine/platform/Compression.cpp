/*
 * Packs and unpacks byte strings held in memory, using liblzma for .lzma streams and libzip for
 * archives. Both LZMA directions share one loop that offers the whole input at once and collects
 * the output block by block, while the entries of a zip are read in turn out of one shared
 * allowance. Unpacking yields either the complete result or nothing, never a part.
 */
#include "engine/platform/Compression.h"

#include <lzma.h>
#include <zip.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace {

/// Archives are downloaded, and a few bytes of one can claim to unpack to any size.
constexpr size_t kLargestUnpacked = 64 << 20;
constexpr uint64_t kDecoderMemory = 128 << 20;
/// Saved games are small; higher presets only cost memory.
constexpr uint32_t kLzmaPreset = 1;
constexpr size_t kBlockSize = 16384;

/// An encoder or a decoder, once one of liblzma's starters has been given its stream.
class LzmaCoder {
public:
    LzmaCoder() = default;
    // A copy would end the same liblzma state twice.
    LzmaCoder(const LzmaCoder&) = delete;
    LzmaCoder& operator=(const LzmaCoder&) = delete;
    // lzma_end also accepts a zeroed stream, so this holds when a starter failed or was never
    // called.
    ~LzmaCoder() { lzma_end(&stream); }

    std::optional<std::string> Run(std::string_view input) {
        stream.next_in = reinterpret_cast<const uint8_t*>(input.data());
        stream.avail_in = input.size();
        std::string output;
        lzma_ret status = LZMA_OK;
        // Input that is cut short makes liblzma report an error once it can get no further, which
        // ends the loop. Output past the limit ends it with the status still LZMA_OK, which also
        // returns nothing.
        while (status == LZMA_OK && output.size() <= kLargestUnpacked) {
            char block[kBlockSize];
            stream.next_out = reinterpret_cast<uint8_t*>(block);
            stream.avail_out = kBlockSize;
            status = lzma_code(&stream, LZMA_FINISH);
            output.append(block, kBlockSize - stream.avail_out);
        }
        return status == LZMA_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
    }

    lzma_stream stream{};
};

using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive reads from the caller's bytes without copying them, so they must outlive it.
ZipArchive OpenZip(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        // Only a successful open hands the source over to the archive; after a failed one it is
        // still ours to free.
        zip_source_free(source);
    }
    return ZipArchive(archive, zip_discard);
}

/// Reads on to the very end, where the checksum is compared.
std::optional<std::string> ReadZipFile(zip_t* archive, zip_uint64_t index, size_t largest) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    std::string bytes;
    // With <= a file that exactly fills the room still gets the last read, the one that returns 0.
    // A result is thus never longer than largest, and the subtraction in Unpack cannot wrap below
    // zero.
    while (file && bytes.size() <= largest) {
        char block[kBlockSize];
        const zip_int64_t count = zip_fread(file.get(), block, kBlockSize);
        if (count <= 0) {
            return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
        }
        bytes.append(block, static_cast<size_t>(count));
    }
    return std::nullopt;
}

}  // namespace

std::string Lzma::Compress(std::string_view bytes) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, kLzmaPreset);
    LzmaCoder coder;
    if (lzma_alone_encoder(&coder.stream, &options) != LZMA_OK) {
        throw std::runtime_error("cannot start LZMA compression");
    }
    // The size limit in Run holds here too: past it the optional is empty and value() throws.
    return coder.Run(bytes).value();
}

std::optional<std::string> Lzma::Decompress(std::string_view packed) {
    LzmaCoder coder;
    return lzma_alone_decoder(&coder.stream, kDecoderMemory) == LZMA_OK ? coder.Run(packed) : std::nullopt;
}

std::optional<std::vector<ZipEntry>> Zip::Unpack(std::string_view archive) {
    const ZipArchive opened = OpenZip(archive);
    if (!opened || archive.empty()) {
        return std::nullopt;
    }
    std::vector<ZipEntry> entries;
    size_t room = kLargestUnpacked;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(opened.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(opened.get(), index, 0);
        std::optional<std::string> bytes = ReadZipFile(opened.get(), index, room);
        if (!name || !bytes || !Files::IsSafeRelativePath(name)) {
            return std::nullopt;
        }
        // All entries draw on the same 64 MiB: after one of 40 MiB, 24 MiB are left for the rest.
        room -= bytes->size();
        // Folder entries end in a slash. They are read and checked like files, but not returned.
        if (!std::string_view(name).ends_with('/')) {
            entries.push_back({name, std::move(*bytes)});
        }
    }
    return entries;
}
