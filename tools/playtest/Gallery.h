#pragma once

#include <functional>
#include <string>

#include "engine/render/Bitmap.h"

class Playtest;

/// The folder that `playtest gallery` fills.
class Gallery {
public:
    /// Only the pictures whose names hold `wanted` are taken.
    Gallery(std::string folderPath, std::string wanted) : folder(std::move(folderPath)), match(std::move(wanted)) {}

    /// Takes and saves one picture; `name` may lead into subfolders. A failure counts as a fault, and the rest go on.
    void Add(const std::string& name, const std::function<Bitmap()>& take);
    int Count() const { return count; }

private:
    std::string folder;
    std::string match;
    int count = 0;
};

/// One kind of picture in the gallery. Defining one as a static adds it; sections run in the order of their names.
class GallerySection {
public:
    using Filler = std::function<void(Playtest&, Gallery&)>;

    GallerySection(std::string name, Filler fill);
};
