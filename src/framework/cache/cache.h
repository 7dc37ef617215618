#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/optional.h"
#include "platform/reactive/observable.h"
#include "platform/text/date_time.h"

namespace tessary::framework {

/// Two items with the same key are the same entry.
template <class T>
concept ICacheable = requires(const T& item) {
    { item.GetCacheKey() } -> std::convertible_to<std::string>;
};

/// Bound as a value by the feature that owns the cache of `T`.
template <class T>
struct CacheConfig {
    int Size = 0;
    TimeSpan ItemLifetime;
    std::string PersistentFilePath;
    bool PersistenceEnabled = false;
    TimeSpan SaveInterval;
    bool EncryptionEnabled = false;
};

/// The cache has tried to load its file. Replayed.
template <class T>
struct CacheInitializedSignal {};

template <class T>
using ICacheInitializedStream = IObservable<CacheInitializedSignal<T>>;

/// Items bounded in number and in age. When it is full, the one that was set longest ago goes.
template <class T>
class ICache {
public:
    virtual ~ICache() = default;

    /// Empty when absent or expired.
    virtual Optional<T> Get(const std::string& key) = 0;
    virtual void Set(const T& value) = 0;
    virtual void Remove(const std::string& key) = 0;
    /// Expired items included.
    virtual std::vector<T> GetRawItemsDeepCopy() const = 0;
    /// Writes the file now, if there is one and something changed.
    virtual void Save() = 0;

    std::vector<T> GetRange(const std::vector<std::string>& keys) {
        std::vector<T> found;
        for (const std::string& key : keys) Get(key).IfPresent([&](const T& item) { found.push_back(item); });
        return found;
    }

    void SetRange(const std::vector<T>& values) {
        for (const T& value : values) Set(value);
    }
};

template <class T>
struct SingleItemCacheConfig {
    TimeSpan ItemLifetime;
};

/// One value with an age limit, in memory only.
template <class T>
class ISingleItemCache {
public:
    virtual ~ISingleItemCache() = default;
    virtual Optional<T> Get() = 0;
    virtual void Set(const T& value) = 0;
    virtual void Clear() = 0;
};

}  // namespace tessary::framework
