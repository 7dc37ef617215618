#pragma once

#include <string>

namespace tessary {

/// A random (version 4) GUID in lower case. It does not follow `IRandom`: two installations must never share one.
std::string NewGuid();

}  // namespace tessary
