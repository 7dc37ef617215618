#pragma once

#include <string>
#include <vector>

#include "framework/core/optional.h"
#include "platform/reactive/subject.h"

namespace tessary {
class Container;
class JsonFields;
}  // namespace tessary

namespace tessary::levels {

enum class UnlockSource { RewardedAd = 4, CompletedLevels = 5 };

struct UnlockableContent {
    std::string Id;
    levels::UnlockSource UnlockSource{};

    void Fields(JsonFields& json);
    bool operator==(const UnlockableContent&) const = default;
};

/// Which ids are unlocked, and why. Every change is written at once.
class IUnlockableContents {
public:
    virtual ~IUnlockableContents() = default;

    /// Loads "unlocked-<name>.json".
    virtual void Initialize(const std::string& name) = 0;
    virtual bool HasUnlockedContent(const std::string& id) const = 0;
    /// True when the id was locked.
    virtual bool UnlockContent(const std::string& id, UnlockSource source) = 0;
    /// True when any id was locked.
    virtual bool BatchUnlockContent(const std::vector<std::string>& ids, UnlockSource source) = 0;
    virtual void Clear() = 0;
    virtual void RemoveBySource(UnlockSource source) = 0;
    virtual void RemoveBySourceAndId(UnlockSource source, const std::string& id) = 0;
    virtual Optional<UnlockableContent> GetContent(const std::string& id) const = 0;
    /// No value until the first unlock of this scene.
    virtual const IReadOnlyReactiveProperty<UnlockableContent>& LastUnlockedContent() const = 0;
};

struct UnlockableCategory {};
struct UnlockableLevel {};

/// Bound for `UnlockableCategory` and for `UnlockableLevel`.
template <class TContent>
class IUnlockableContentService : public IUnlockableContents {};

struct UnlockableContentInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::levels
