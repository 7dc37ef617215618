#pragma once

#include <utility>
#include <vector>

#include "analytics/client/event_parameters.h"

namespace tessary::analytics {

class ParameterListPool final : public IParameterListPool {
public:
    ParameterList GetItem() override {
        ParameterList list;
        if (!free.empty()) {
            list = std::move(free.back());
            free.pop_back();
        }
        list.reserve(InitialCapacity);
        return list;
    }

    void FreeItem(ParameterList list) override {
        list.clear();
        free.push_back(std::move(list));
    }

    ParameterList Get(NameValue value1, NameValue value2, NameValue value3, NameValue value4) override {
        ParameterList list = GetItem();
        for (NameValue* value : {&value1, &value2, &value3, &value4}) list.push_back(std::move(*value));
        return list;
    }

private:
    static constexpr size_t InitialCapacity = 8;

    std::vector<ParameterList> free;
};

}  // namespace tessary::analytics
