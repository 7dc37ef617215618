#pragma once

#include "platform/json/json.h"

namespace tessary::CloningService {

/// A copy made through the JSON form: it shares nothing with the source, and keeps only what would be saved.
template <class T>
T Clone(const T& source) {
    return DeserializeJson<T>(SerializeJson(source));
}

}  // namespace tessary::CloningService
