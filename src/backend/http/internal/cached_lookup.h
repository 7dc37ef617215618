/*
 * Answers a list of keys from the cache first, asks `fetch` at most once for the keys that are not
 * there, and stores what it brings for the next lookup.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/cache/cache.h"
#include "platform/tasks/task.h"

namespace tessary::backend {

/// The cached items in the order of `keys`, then what one `fetch` of the missing keys brings.
template <class T>
Task<std::vector<T>> LookUpThroughCache(framework::ICache<T>* cache, std::vector<std::string> keys,
                                        std::function<Task<std::vector<T>>(std::vector<std::string>)> fetch) {
    std::vector<T> items = cache->GetRange(keys);
    std::vector<std::string> missing;
    // A key asked for twice is requested once: for keys a, b, b with a cached, `missing` holds a
    // single b.
    for (const std::string& key : keys) {
        if (std::ranges::count(items, key, &T::GetCacheKey) == 0 && std::ranges::count(missing, key) == 0) {
            missing.push_back(key);
        }
    }
    if (missing.empty()) co_return items;

    const std::vector<T> received = co_await fetch(std::move(missing));
    if (!received.empty()) cache->SetRange(received);
    // Fetched items go to the end whatever their place in `keys`: with b cached, the keys a, b
    // give b, a.
    items.insert(items.end(), received.begin(), received.end());
    co_return items;
}

}  // namespace tessary::backend
