#pragma once

#include <string>

#include "framework/core/optional.h"

namespace tessary::gameplay_model {

template <class TSaveData>
class IGameplaySaveProvider {
public:
    virtual ~IGameplaySaveProvider() = default;
    virtual TSaveData WriteSave() = 0;
};

template <class TSaveData>
class IGameplaySaveValidator {
public:
    virtual ~IGameplaySaveValidator() = default;
    /// Whether a loaded state can be resumed.
    virtual bool ValidateSave(const TSaveData& data) = 0;
};

template <class TSaveData>
class IGameplaySaveReader {
public:
    virtual ~IGameplaySaveReader() = default;
    /// The state last loaded or built, if any.
    virtual Optional<TSaveData> ReadSave() = 0;
};

class IGameplaySaveCache {
public:
    virtual ~IGameplaySaveCache() = default;
    virtual void Clear() = 0;
    virtual void Build() = 0;
    virtual bool HasValue() const = 0;
    virtual bool Validate() const = 0;
    virtual bool Read(const std::string& path) = 0;
    /// The built state as the text of its file; none, and logged, when it cannot be made.
    virtual Optional<std::string> Serialize() const = 0;
};

}  // namespace tessary::gameplay_model
