// A sound asset that cannot be read: the message names the asset and what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace Audio {

class SoundAssetError : public std::runtime_error {
  public:
    SoundAssetError(const std::string& asset, const std::string& problem)
        : std::runtime_error(asset + ": " + problem) {}
};

}  // namespace Audio
