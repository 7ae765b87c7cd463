// The rotating line log: one write per line on a file kept open, one rename per rotation.
#include "platform/LineLog.h"

#include <exception>
#include <utility>

namespace Engine {

LineLog::LineLog(std::shared_ptr<DataFolder> folder, std::string name, std::string rotatedName,
                 std::uint64_t capBytes, Reporter reporter)
    : folder(std::move(folder)),
      name(std::move(name)),
      rotatedName(std::move(rotatedName)),
      capBytes(capBytes),
      reporter(std::move(reporter)) {}

bool LineLog::Append(std::string_view line) {
    try {
        Write(line);
        return true;
    } catch (const std::exception& error) {
        if (failedAppends++ == 0 && reporter) {
            reporter(error.what());
        }
        return false;
    }
}

void LineLog::Write(std::string_view line) {
    if (!file) {
        file = folder->OpenAppend(name);
    }
    const std::uint64_t length = line.size() + (endsMidLine ? 2 : 1);
    if (file->Size() > 0 && file->Size() + length > capBytes) {
        file.reset();
        folder->Rename(name, rotatedName);
        endsMidLine = false;
        file = folder->OpenAppend(name);
    }
    // Piece by piece: GCC 12 warns falsely (-Wrestrict) on a string assigned then appended.
    buffer.clear();
    if (endsMidLine) {
        buffer.push_back('\n');
    }
    buffer.append(line.data(), line.size());
    buffer.push_back('\n');
    const std::uint64_t before = file->Size();
    try {
        file->Append(buffer);
    } catch (...) {
        // Only a partial line needs the fresh start; nothing written leaves the file whole.
        endsMidLine = endsMidLine || file->Size() != before;
        throw;
    }
    endsMidLine = false;
}

}  // namespace Engine
