#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tessary::analytics {

/// One parameter of an event. When several values are set, the double counts, then the float, the integer and the bool.
struct NameValue {
    explicit NameValue(std::string name) : Name(std::move(name)) {}
    NameValue(std::string name, int64_t value) : Name(std::move(name)), LongValue(value) {}
    NameValue(std::string name, std::string value) : Name(std::move(name)), StringValue(std::move(value)) {}

    std::string Name;
    std::optional<int64_t> LongValue;
    std::optional<double> DoubleValue;
    std::optional<float> FloatValue;
    std::optional<bool> BoolValue;
    std::optional<std::string> StringValue;
};

using ParameterList = std::vector<NameValue>;

/// A `ParameterList`, or `{}` for none. The logger copies what it needs during the call.
using EventParameters = std::optional<std::span<const NameValue>>;

/// Lets frequent events reuse their lists: take one, fill it, log, and give it back.
class IParameterListPool {
public:
    virtual ~IParameterListPool() = default;
    virtual ParameterList GetItem() = 0;
    virtual void FreeItem(ParameterList list) = 0;
    virtual ParameterList Get(NameValue value1, NameValue value2, NameValue value3, NameValue value4) = 0;
};

}  // namespace tessary::analytics
