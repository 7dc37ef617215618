#pragma once

#include <deque>

#include "platform/engine/handles.h"

namespace tessary::gameplay_model {

/// Recycles copies of one template, oldest first. Showing and hiding them is up to its user.
template <class TComponent>
class ComponentPool {
public:
    ComponentPool(Template original, Node container) : original(std::move(original)), container(std::move(container)) {}

    TComponent& Fetch() { return pool.empty() ? FetchNew() : FetchPool(); }

    void Store(TComponent& component) { pool.push_back(&component); }

private:
    TComponent& FetchNew() { return original.Instantiate(container).template Component<TComponent>(); }

    TComponent& FetchPool() {
        TComponent* oldest = pool.front();
        pool.pop_front();
        return *oldest;
    }

    Template original;
    Node container;
    std::deque<TComponent*> pool;
};

}  // namespace tessary::gameplay_model
