// The small synthesiser that renders a clip from its recipe: oscillators with partials or
// filtered noise, envelopes, sweeps and repeats, mixed, faded at both ends and normalised.
#pragma once

#include "platform/audio/ClipRecipe.h"
#include "platform/audio/Pcm.h"

namespace Audio {

// The voices mixed, without normalisation or edge fades: mono at `sampleRateHz`.
Pcm RenderVoices(const ClipRecipe& recipe, int sampleRateHz);

// The finished clip: rendered, faded in and out over `edgeFadeSeconds`, and brought to the
// target loudness; peaks that would pass the ceiling go through a soft limiter, driven by
// at most `maxLimitingDb` (a clip that needs more stays quieter than the target).
Pcm RenderClip(const ClipRecipe& recipe, const ClipMastering& mastering);

}  // namespace Audio
