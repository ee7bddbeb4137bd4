/*
 * Keeps one list of light-map pages for the whole program, replaced whole by `SetPages` and read
 * by index.
 */
#include "engine/render/Lightmaps.h"

namespace Lightmaps {
namespace {

std::vector<Texture> shown;

}  // namespace

void SetPages(std::vector<Texture> pages) {
    shown = std::move(pages);
}

Texture Page(int index) {
    return index >= 0 && index < PageCount() ? shown[static_cast<size_t>(index)] : Texture();
}

int PageCount() {
    return static_cast<int>(shown.size());
}

}  // namespace Lightmaps
