/*
 * Saves a picture of the frame to a PNG file, from either of two Graphics calls, as the flag
 * chooses.
 */
#include "engine/render/Graphics.h"
#include "playtest/Registry.h"

namespace {

void Shoot(Playtest&, Arguments& arguments) {
    const bool asPlayed = arguments.Flag("--as-played");
    const std::string path = arguments.Word("FILE");
    (asPlayed ? Graphics::TakePlayPicture() : Graphics::TakePicture()).SavePng(path);
}

const Command kShot("shot FILE [--as-played]", "draw this frame into a PNG, in full detail or as play draws it", Shoot);

}  // namespace
