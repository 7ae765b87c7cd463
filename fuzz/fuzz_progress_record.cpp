// The progress record's text form: any text either reads as a record or fails with
// ProgressFormatError; an accepted record writes back to text that reads the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "progress/ProgressFile.h"

using Game::Persistence::ProgressFile;
using Game::Persistence::ProgressFormatError;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const ProgressFile record = ProgressFile::FromJson(Fuzz::Text(data, size));
        const std::string written = record.ToJson();
        Fuzz::Check(ProgressFile::FromJson(written) == record, "a written record reads back",
                    written);
    } catch (const ProgressFormatError&) {
    }
    return 0;
}
