#pragma once

#include "files.h"

namespace tessary::content {

// Replaces `destination` with a copy of `source`, once every JSON file in it has parsed.
void CopyDataFiles(const fs::path& source, const fs::path& destination);

}  // namespace tessary::content
