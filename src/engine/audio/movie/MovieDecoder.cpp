/*
 * Loads the decoder module when a movie is opened and counts the decoders handed out, so that
 * deleting the last one unloads it. Opening and deleting share the handle and the count without a
 * lock, so they must not overlap.
 */
#include "engine/audio/movie/MovieDecoder.h"

#include <dlfcn.h>

#include <utility>

#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace {

void* module = nullptr;
int openDecoders = 0;

void UnloadIfUnused() {
    if (openDecoders == 0 && module != nullptr) {
        dlclose(std::exchange(module, nullptr));
    }
}

}  // namespace

void MovieDecoderDeleter::operator()(MovieDecoder* decoder) const {
    // The decoder's destructor is code inside the module, so it must run before the module can be
    // unloaded.
    delete decoder;
    --openDecoders;
    UnloadIfUnused();
}

MovieDecoder::Owner MovieDecoder::Open(const std::string& path) {
    if (module == nullptr) {
        module = dlopen((Content::ProgramFolder() + "/movie_decoder.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
    }
    void* entry = module ? dlsym(module, "NewMovieDecoder") : nullptr;
    if (!entry) {
        Log::Warning("Movies cannot be shown: {}", dlerror());
        return nullptr;
    }
    MovieDecoder* decoder = reinterpret_cast<decltype(&NewMovieDecoder)>(entry)(path.c_str());
    if (!decoder) {
        Log::Warning("The movie {} cannot be decoded", path);
        UnloadIfUnused();
        return nullptr;
    }
    ++openDecoders;
    return Owner(decoder);
}
