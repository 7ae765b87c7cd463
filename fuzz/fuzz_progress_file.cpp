// The encrypted progress files as the game reads them at start: whatever the main file
// holds, the read never throws, and it falls back to the backup exactly when the main file
// is not a record under the key.
//
// Input: one mode byte, then the main file. Mode bit 0 set: the rest is record text that is
// encrypted under the key first, so the parser behind the cipher gets fuzzed text too;
// clear: the rest is the file's bytes as they are (truncated, bad padding, foreign keys).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/MemoryDataFolder.h"
#include "progress/AesEncryptor.h"
#include "progress/ProgressFile.h"
#include "progress/ProgressFileIo.h"
#include "progress/ProgressKey.h"

using Game::Persistence::LevelId;
using Game::Persistence::ProgressFile;
using Game::Persistence::RegeneratingItemStatus;
using Tolvik::Cryptography::AesEncryptor;
using Tolvik::Progress::ProgressKey;
using Tolvik::Progress::ReadSource;
using Io = Tolvik::Progress::ProgressFileIo<ProgressFile>;

namespace {

const ProgressKey::Bytes& Key() {
    static const ProgressKey::Bytes key = ProgressKey::Default();
    return key;
}

const ProgressFile& Backup() {
    static const ProgressFile backup(LevelId(2, 3), {LevelId(1, 20), LevelId(2, 2)}, 42,
                                     RegeneratingItemStatus(1, 638000000000000000), true, false);
    return backup;
}

// What the main file holds when it is a record under the key.
std::optional<ProgressFile> Expected(const std::vector<std::uint8_t>& file) {
    try {
        return ProgressFile::FromJson(AesEncryptor::DecryptString(file, Key()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const auto folder = std::make_shared<Engine::MemoryDataFolder>();
    static Io io(folder, "p-1.dat", "b-1.dat", Key());
    static const bool backupWritten = (io.WriteFile("b-1.dat", Backup()), true);
    (void)backupWritten;

    const std::string_view rest = Fuzz::Text(data + 1, size - 1);
    const std::vector<std::uint8_t> file = (data[0] & 1) != 0
                                               ? AesEncryptor::EncryptString(rest, Key())
                                               : std::vector<std::uint8_t>(data + 1, data + size);
    folder->WriteAll("p-1.dat", file);

    const Io::ReadResult read = io.ReadWithSource();
    const std::optional<ProgressFile> expected = Expected(file);
    Fuzz::Check(read.record.has_value(), "a record is always read");
    if (expected) {
        Fuzz::Check(read.source == ReadSource::MAIN && *read.record == *expected,
                    "a readable main file is used");
    } else {
        Fuzz::Check(read.source == ReadSource::BACKUP && *read.record == Backup(),
                    "a damaged main file falls back to the backup");
    }
    return 0;
}
