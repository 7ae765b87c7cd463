#pragma once

// `burrow --export-sounds DIR`: every clip and the music written as WAV files, with a table
// of their lengths, peaks and loudness.

#include <string>

#include "app/Cli.h"

namespace App {

int RunExportSounds(const std::string& directory, const GlobalOptions& options);

}  // namespace App
