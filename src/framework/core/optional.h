#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/text/format.h"

namespace tessary {

template <class T>
struct Optional;

namespace Optionals {

template <class T>
Optional<T> Empty() {
    return {};
}

/// Throws std::invalid_argument for a null pointer.
template <class T>
Optional<T> Of(T val) {
    if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
        if (!val) throw std::invalid_argument("Value cannot be null: val");
    }
    return {std::move(val), true};
}

/// A default value (null, 0, false, an all-default record) counts as absent. An empty text or collection is a value.
template <class T>
Optional<T> OfNullable(T val) {
    if constexpr (std::equality_comparable<T> && !requires { val.begin(); }) {
        if (val == T{}) return {};
    }
    return {std::move(val), true};
}

}  // namespace Optionals

namespace detail {
template <class F>
constexpr bool IsStdFunction = false;
template <class R, class... A>
constexpr bool IsStdFunction<std::function<R(A...)>> = true;
}  // namespace detail

/// A value that may be absent. Unlike std::optional, `Select` and the sequence helpers drop default values.
template <class T>
struct Optional {
    bool HasValue = false;
    T Value{};

    Optional() = default;
    Optional(std::nullopt_t) {}
    Optional(T value, bool hasValue) : HasValue(hasValue), Value(std::move(value)) {}
    Optional(std::optional<T> value) : HasValue(value.has_value()), Value(std::move(value).value_or(T{})) {}

    explicit operator bool() const { return HasValue; }
    const T& operator*() const { return HasValue ? Value : throw std::bad_optional_access(); }
    const T* operator->() const { return &**this; }

    template <class Converter>
    auto Select(Converter converter) const -> Optional<std::decay_t<std::invoke_result_t<Converter, const T&>>> {
        if (!HasValue) return {};
        return Optionals::OfNullable(std::invoke(converter, Value));
    }

    template <class Predicate>
    bool Match(Predicate predicate) const {
        return HasValue && std::invoke(predicate, Value);
    }
    template <class Predicate>
    Optional Where(Predicate predicate) const {
        return Match(std::move(predicate)) ? *this : Optional();
    }
    template <class Supplier>
    Optional Or(Supplier optionalSupplier) const {
        return HasValue ? *this : optionalSupplier();
    }

    T GetValueOrDefault() const { return Value; }
    T GetValueOrElse(T value) const { return HasValue ? Value : value; }
    template <class Supplier>
    T GetValueOrElseGet(Supplier valueSupplier) const {
        if (HasValue) return Value;
        return valueSupplier();
    }
    /// An empty supplier (a null function pointer or an empty std::function) is refused even when a value is present,
    /// so a caller that forgot it learns on the first call, not on the first absent value.
    template <class Supplier>
    T GetValueOrThrow(Supplier exceptionSupplier) const {
        if constexpr (std::is_pointer_v<Supplier> || detail::IsStdFunction<Supplier>) {
            if (!exceptionSupplier) throw std::invalid_argument("Value cannot be null: exceptionSupplier");
        }
        if (!HasValue) throw exceptionSupplier();
        return Value;
    }

    template <class Action>
    void IfPresent(Action action) const {
        if (HasValue) action(Value);
    }
    template <class Present, class Absent>
    void IfPresentOrElse(Present actionIfPresent, Absent actionIfNotPresent) const {
        if (HasValue)
            actionIfPresent(Value);
        else
            actionIfNotPresent();
    }

    std::string ToString() const { return HasValue ? Format("{0}", Value) : "Optional is Empty"; }

    bool operator==(const Optional& other) const
        requires std::equality_comparable<T>
    {
        return HasValue == other.HasValue && Value == other.Value;
    }
};

}  // namespace tessary

template <class T>
struct std::hash<tessary::Optional<T>> {
    size_t operator()(const tessary::Optional<T>& optional) const {
        return std::hash<T>{}(optional.Value) * 2 + optional.HasValue;
    }
};
