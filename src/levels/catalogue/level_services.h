#pragma once

#include <string>

#include "levels/catalogue/level_configuration.h"

namespace tessary::levels {

class ILevelService {
public:
    virtual ~ILevelService() = default;
    virtual bool IsLevelPlayable(const ILevelConfiguration& levelConf) const = 0;
    /// Only a perfect win counts.
    virtual bool IsLevelCompleted(const ILevelConfiguration& levelConf) const = 0;
};

class ICategoryService {
public:
    virtual ~ICategoryService() = default;
    /// Throws std::invalid_argument for an id that the catalogue lacks.
    virtual bool IsCategoryPlayable(const std::string& categoryId) const = 0;
};

}  // namespace tessary::levels
