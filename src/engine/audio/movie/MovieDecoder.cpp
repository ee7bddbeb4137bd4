#include "engine/audio/movie/MovieDecoder.h"

#include <dlfcn.h>

#include "engine/content/Content.h"
#include "engine/core/Log.h"

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::string& path) {
    // The module is never unloaded.
    void* module = dlopen((Content::ProgramFolder() + "/movie_decoder.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "NewMovieDecoder") : nullptr;
    if (!entry) {
        Log::Warning("Movies cannot be shown: {}", dlerror());
        return nullptr;
    }
    std::unique_ptr<MovieDecoder> decoder(reinterpret_cast<decltype(&NewMovieDecoder)>(entry)(path.c_str()));
    if (!decoder) {
        Log::Warning("The movie {} cannot be decoded", path);
    }
    return decoder;
}
