/*
 * Keeps values by key, bounded in number and age, and can mirror them to a JSON file. Start-up
 * tries to load the file, announces that the cache is ready, then starts a timer that saves
 * changes; disposal saves once more. New and restored items alike pass through Store, which keeps
 * two maps in step: key to item, and rising id to key. The second map gives the order for
 * eviction, copies and saving. A smaller class holds a single value under the same age test,
 * without a file.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "framework/cache/cache.h"
#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/io/io_service.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/time/clock.h"

namespace tessary::framework {

// A value with its place in the order and its time of entry, in memory and in the file alike.
template <class T>
struct CacheItem {
    T Value{};
    /// The order in which entries were set.
    int IncrementalUniqueId = 0;
    /// Unix milliseconds.
    int64_t InsertTimestamp = 0;

    bool HasTimestampExpired(TimeSpan itemLifetime, DateTime utcNow) const {
        // An item is still valid at exactly its lifetime: set at 1,000,000 with a lifetime of 60
        // seconds, it is kept at 1,060,000 and expired at 1,060,001.
        return InsertTimestamp < (utcNow - itemLifetime).ToUnixMilliseconds();
    }
    // Saved files contain these short names, so a changed name no longer matches the files already
    // on disk.
    void Fields(JsonFields& json) { json.Required("v", Value)("i", IncrementalUniqueId)("t", InsertTimestamp); }
};

template <class T>
struct CacheSave {
    std::vector<CacheItem<T>> Data;
    void Fields(JsonFields& json) { json.Required("d", Data); }
};

template <ICacheable T>
class Cache final : public AbstractController, public ICache<T>, public Replays<CacheInitializedSignal<T>> {
public:
    Optional<T> Get(const std::string& key) override {
        const auto found = cache.find(key);
        if (found == cache.end()) return {};
        if (!HasExpired(found->second)) return Optionals::Of(found->second.Value);
        // Removing also marks the cache dirty, so the next save drops the expired item from the
        // file.
        Remove(key);
        return {};
    }

    // Setting an existing key gives it a new id and time, which makes it the newest entry. The id
    // is used up only if the item was stored.
    void Set(const T& value) override {
        if (Store({value, globalIncrementalUniqueId, clock->UtcNow().ToUnixMilliseconds()}))
            ++globalIncrementalUniqueId;
    }

    void Remove(const std::string& key) override {
        const auto entry = cache.extract(key);
        if (!entry) return;
        // When Store evicts, `key` is the very string held in this map, so it must not be used
        // after the erase.
        sortedKeys.erase(entry.mapped().IncrementalUniqueId);
        dirty = true;
    }

    std::vector<T> GetRawItemsDeepCopy() const override {
        std::vector<T> items;
        for (const auto& [id, key] : sortedKeys) items.push_back(cache.at(key).Value);
        return items;
    }

    void Save() override {
        if (!config->PersistenceEnabled || !dirty) return;
        const std::string& path = config->PersistentFilePath;
        if (Attempt([&] { CreateFolder(FolderOf(path)); }).OrDo(LogError).IsErr()) return;
        CacheSave<T> save;
        for (const auto& [id, key] : sortedKeys) save.Data.push_back(cache.at(key));
        // Still dirty after a failure, so that the timer or the end of the scene tries again: hence written now.
        dirty =
            ioService->WriteJsonFile(save, path, config->EncryptionEnabled, WriteMode::Now).LogIfException().IsErr();
    }

    void Dispose() override {
        Save();
        AbstractController::Dispose();
    }

private:
    void InitializeController() override {
        LoadFromStorage();
        this->Emit(CacheInitializedSignal<T>{});
        if (!config->PersistenceEnabled) return;
        Interval(config->SaveInterval.TotalSeconds(), TimeMode::Unscaled)
            .Subscribe([this] { Save(); })
            .AddTo(Disposable);
    }

    void LoadFromStorage() {
        const std::string& path = config->PersistentFilePath;
        const auto save = ioService->ReadJsonFile<CacheSave<T>>(path, config->EncryptionEnabled);
        const auto restore = [&] {
            // Items keep their saved ids and come oldest first, so a smaller Size drops the
            // oldest: with room for 2, ids 3, 4, 5 leave 4 and 5.
            for (const CacheItem<T>& item : save.UnsafeUnwrap().Data) Store(item);
        };
        // Its folder is made by the first save, so a missing folder is a missing file too.
        const auto dropped = [&](const Exception& error) {
            if (FileExists(path)) LogError(Exception(ReadFailureLine(path, error)));
        };
        // `restore` unwraps `save`, so it may run only after a successful read. If it throws
        // halfway, the file is deleted but the items already stored stay in memory.
        if (save.OrDo(dropped).IsErr() || Attempt(restore).OrDo(dropped).IsErr()) ioService->SafeDeleteFile(path);
        // Restored ids 4, 7 and 9 give 10, so the next entry neither collides with an old one nor
        // sorts before it.
        if (!sortedKeys.empty()) globalIncrementalUniqueId = sortedKeys.rbegin()->first + 1;
    }

    // Refuses an expired item, or any item when Size is 0 or less, and then changes nothing.
    bool Store(CacheItem<T> item) {
        if (HasExpired(item) || config->Size <= 0) return false;
        const std::string key = item.Value.GetCacheKey();
        // Done before the size check, so that replacing a key in a full cache does not evict
        // another entry.
        Remove(key);
        if (std::ssize(cache) >= config->Size) Remove(sortedKeys.begin()->second);
        // The id is claimed before the item enters `cache`, so that a repeated id, as a file may
        // contain, throws while the two maps still agree.
        if (!sortedKeys.emplace(item.IncrementalUniqueId, key).second)
            throw std::runtime_error("Two entries have the same id");
        cache.emplace(key, std::move(item));
        dirty = true;
        return true;
    }

    bool HasExpired(const CacheItem<T>& item) const {
        return item.HasTimestampExpired(config->ItemLifetime, clock->UtcNow());
    }

    static void LogError(const Exception& error) {
        Log::Error("[COMMON_CACHE]  [{0}] {1}", di::NameOf(typeid(T)), error.Message());
    }

    Inject<CacheConfig<T>> config;
    Inject<IIoService> ioService;
    Inject<IClock> clock;
    std::unordered_map<std::string, CacheItem<T>> cache;
    // Has exactly one id for each entry of `cache`; the lowest belongs to the entry set longest
    // ago.
    std::map<int, std::string> sortedKeys;
    int globalIncrementalUniqueId = 0;
    bool dirty = false;
};

template <class T>
class SingleItemCache final : public ISingleItemCache<T> {
public:
    Optional<T> Get() override {
        // Age is checked only on reading; until then an expired value stays in memory.
        if (cache && cache->HasTimestampExpired(config->ItemLifetime, clock->UtcNow())) Clear();
        return cache ? Optionals::Of(cache->Value) : Optional<T>();
    }
    void Set(const T& value) override { cache = {value, 0, clock->UtcNow().ToUnixMilliseconds()}; }
    void Clear() override { cache.reset(); }

private:
    Inject<SingleItemCacheConfig<T>> config;
    Inject<IClock> clock;
    std::optional<CacheItem<T>> cache;
};

/// Offers ICache<T> and ICacheInitializedStream<T>; needs a CacheConfig<T>.
template <ICacheable T>
struct CacheInstaller {
    void InstallBindings(Container& container) const { BindController<Cache<T>, ICache<T>>(container); }
};

/// Offers ISingleItemCache<T>; needs a SingleItemCacheConfig<T>.
template <class T>
struct SingleItemCacheInstaller {
    void InstallBindings(Container& container) const {
        container.Bind<SingleItemCache<T>>().template As<ISingleItemCache<T>>();
    }
};

}  // namespace tessary::framework
