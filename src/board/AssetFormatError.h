#pragma once

#include <stdexcept>
#include <string>

namespace Game::Assets {

// A bad asset record: the message names the record and the field, in one line.
class AssetFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Game::Assets
