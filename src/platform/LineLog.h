// A log of text lines in the data folder that rotates to one older file at a size cap, and
// whose failures never reach the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Services.h"

namespace Engine {

class LineLog {
  public:
    // Hears of the first failed append only; later failures are counted, not reported.
    using Reporter = std::function<void(const std::string& message)>;

    // `name` grows up to `capBytes`; a line that would take it past the cap first renames it
    // to `rotatedName` (replacing the older one) and starts it afresh. Nothing is opened yet.
    LineLog(std::shared_ptr<DataFolder> folder, std::string name, std::string rotatedName,
            std::uint64_t capBytes, Reporter reporter);

    // Appends `line` and a newline; false when that failed. Never throws. The file stays open
    // between appends.
    bool Append(std::string_view line);

    std::uint64_t FailedAppends() const { return failedAppends; }
    const std::string& Name() const { return name; }

  private:
    void Write(std::string_view line);

    std::shared_ptr<DataFolder> folder;
    std::string name;
    std::string rotatedName;
    std::uint64_t capBytes;
    Reporter reporter;
    std::unique_ptr<AppendFile> file;
    std::string buffer;
    // A failed append may have left part of a line: the next one starts on a line of its own.
    bool endsMidLine = false;
    std::uint64_t failedAppends = 0;
};

}  // namespace Engine
