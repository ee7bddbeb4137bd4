#pragma once

#include "engine/audio/Pcm.h"
#include "engine/audio/movie/Mp4.h"

/// The whole sound of an Opus track, at 48 kHz in stereo, from where the encoder's lead-in ends. No samples when
/// there is no track; what came before the first damaged packet when there is one.
Pcm DecodeOpus(const Mp4::Track* track);
