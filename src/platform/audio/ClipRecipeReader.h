// Reads the record of clip recipes (JSON) into a ClipSet.
#pragma once

#include <string>

#include "platform/audio/ClipRecipe.h"

namespace Audio {

// `assetName` names the record in errors (SoundAssetError: one line, naming the key at fault).
ClipSet ReadClipSet(const std::string& jsonText, const std::string& assetName);

}  // namespace Audio
