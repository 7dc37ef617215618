#pragma once

#include "synth.h"

namespace tessary::sounds {

/// The background music, ready to be repeated end to end.
Samples RenderMusic();

}  // namespace tessary::sounds
