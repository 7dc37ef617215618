#pragma once

#include <string>
#include <string_view>

namespace tessary {
class Container;
}

namespace tessary::gameplay_model {

/// The word list of one language at a time.
class ISwitchingWordsDictionaryService {
public:
    virtual ~ISwitchingWordsDictionaryService() = default;

    /// False, with the previous list still in use, when the locale is unknown or its asset does not load.
    virtual bool TrySetCurrentLocale(const std::string& locale) = 0;
    /// The word is in upper case, as grids show it. Throws std::logic_error while no locale is set.
    virtual bool HasWordWithCurrentLocale(std::u16string_view word, int minLength, int maxLength) const = 0;
};

struct WordsDictionaryInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::gameplay_model
