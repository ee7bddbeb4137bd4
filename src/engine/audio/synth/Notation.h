#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/Sound.h"

/// The two ways to write a layer's notes as text. Both throw std::invalid_argument on a word they cannot read.
namespace Notation {

/// "C5 E5 . G5+C6 - -": a word to each `step` seconds. "." rests, "-" holds the notes before it, "+" joins a chord.
/// A note lasts `length` seconds plus its holds, and A4 sounds at the layer's pitch.
std::vector<SoundNote> ReadTune(const std::string& text, float step, float length);

/// "ha ha, yeah!": a syllable to each `step` seconds. "!" leaps, "?" rises, "." sinks, "~" drawls, "," pauses.
std::vector<SoundNote> ReadSpeech(const std::string& text, float step);

}  // namespace Notation
