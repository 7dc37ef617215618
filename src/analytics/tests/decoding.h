#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/storage/data_folder.h"

namespace tessary::analytics {

/// Reads a batch as a data engineer would, with gunzip and flatc. Fields that were not written do not show.
inline nlohmann::json Decode(const std::string& batchFile) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() + "/batch.bin.gz", std::ios::binary) << batchFile;
    const std::string command =
        fmt::format("cd '{}' && gunzip batch.bin.gz && '{}' --json --strict-json --raw-binary '{}' -- batch.bin",
                    folder.Path(), FLATC, BATCH_SCHEMA);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("The batch does not decode");
    return nlohmann::json::parse(std::ifstream(folder.Path() + "/batch.json"));
}

}  // namespace tessary::analytics
