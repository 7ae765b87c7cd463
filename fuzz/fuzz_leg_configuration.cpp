// The leg configuration asset record: any text either reads as a configuration or fails with
// AssetFormatError; an accepted configuration writes back to JSON that reads the same.

#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "board/AssetFormatError.h"
#include "board/LegConfigurationJson.h"

using Game::Assets::AssetFormatError;
using Game::Assets::LegConfiguration;
using Game::Assets::LegConfigurationJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LegConfiguration lc;
    try {
        lc = LegConfigurationJson::Parse(Fuzz::Text(data, size), "fuzz");
    } catch (const AssetFormatError&) {
        return 0;
    }
    const nlohmann::ordered_json written = LegConfigurationJson::ToJson(lc);
    const LegConfiguration reread = LegConfigurationJson::FromJson(written, "written");
    Fuzz::Check(LegConfigurationJson::ToJson(reread) == written,
                "a written configuration reads back the same", written.dump());
    return 0;
}
