#pragma once

namespace tessary::meta {

class IQuizProgressionService {
public:
    virtual ~IQuizProgressionService() = default;
    /// Whether the quiz comes between this level and the next.
    virtual bool ShouldShowQuizMenuAfterLevelIndex(int levelIndex) const = 0;
};

}  // namespace tessary::meta
