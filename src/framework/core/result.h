/*
 * Carries success or failure as a return value, so that callers can chain steps instead of
 * catching exceptions. Attempt turns a call that may throw into a Result; Do, Map and OrDo then
 * check its state and run their function only on the side it is meant for. Exception keeps the
 * caught object itself, so the error can still be tested for its type or thrown again. Both forms
 * of Result share a base that holds the state and the error and returns the derived type, which
 * keeps the chain going.
 */
#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace tessary {

/// A caught exception as a value: the error of most results.
class Exception : public std::exception {
public:
    // Holds no exception and an empty message. Results need it, because the error field exists in
    // successful ones too.
    Exception() = default;
    // The text is wrapped in a std::runtime_error, which is what Rethrow throws and Is finds.
    explicit Exception(const std::string& message) : Exception(std::make_exception_ptr(std::runtime_error(message))) {}
    explicit Exception(std::exception_ptr caught);

    /// Inside a catch block: what was caught.
    static Exception Current() { return Exception(std::current_exception()); }
    template <std::derived_from<std::exception> TException>
    static Exception Of(TException exception) {
        // The type kept is TException as deduced: an object passed through a reference to its base
        // is cut down to the base. In a catch block, Current keeps the full type.
        return Exception(std::make_exception_ptr(std::move(exception)));
    }

    const std::string& Message() const { return message; }
    const char* what() const noexcept override { return message.c_str(); }
    [[noreturn]] void Rethrow() const;

    template <class TException>
    bool Is() const {
        // Throwing is how the held type gets compared, so base classes match too: a held
        // std::out_of_range is also a std::logic_error.
        try {
            Rethrow();
        } catch (const TException&) {
            return true;
        } catch (...) {
            return false;
        }
    }

private:
    // Copies of this Exception share the one caught object.
    std::exception_ptr caught;
    std::string message;
};

struct ResultDefaultConstructorUsedException : std::logic_error {
    ResultDefaultConstructorUsedException() : std::logic_error("A result was used that is neither Ok nor Err") {}
};

struct OrvaneResultShouldNeverHappenException : std::logic_error {
    using std::logic_error::logic_error;
};

// Thrown by ThrowIfError. TError need not be an exception, so it travels in `Error`, and what() is
// a fixed text.
template <class TError>
struct ErrorException : std::runtime_error {
    explicit ErrorException(TError error) : std::runtime_error("The result is an error"), Error(std::move(error)) {}
    TError Error;
};

// Thrown on reading the value of a failed result; `InnerError` tells why that result failed.
template <class TError>
struct UnwrapException : std::logic_error {
    explicit UnwrapException(TError error)
        : std::logic_error("The value of a failed result was read"), InnerError(std::move(error)) {}
    TError InnerError;
};

template <class TError>
struct GetErrException : std::logic_error {
    GetErrException() : std::logic_error("The error of a successful result was read") {}
    TError InnerError{};
};

/// `Result<TError>` is a success or an error; `Result<TResult, TError>` is a value or an error.
template <class First, class Second = void>
class Result;

namespace detail {

enum class ResultType { Uninitialized = 0, Ok = 1, Err = 2 };

void LogResultError(const std::exception& error);

/// The error side, which both forms of Result share.
template <class Self, class TError>
class ResultBase {
public:
    static Self Err(TError error) {
        Self result;
        result.type = ResultType::Err;
        result.e = std::move(error);
        return result;
    }

    bool IsOk() const {
        // The other queries reach this check through IsOk or IsErr, so a result that was never set
        // throws instead of passing for a failure.
        if (type == ResultType::Uninitialized) throw ResultDefaultConstructorUsedException();
        return type == ResultType::Ok;
    }
    bool IsErr() const { return !IsOk(); }

    // `error` is overwritten on success too, with a default TError.
    bool TryGetErr(TError& error) const {
        const bool failed = IsErr();
        error = e;
        return failed;
    }
    const TError& UnsafeGetErr() const {
        if (IsOk()) throw GetErrException<TError>();
        return e;
    }

    /// `action` takes the error, or nothing.
    template <class Action>
    Self OrDo(Action action) const {
        if (IsErr()) {
            // Chosen at compile time: an action that can take the error gets it, and one without
            // parameters is called bare.
            if constexpr (std::invocable<Action, const TError&>)
                action(e);
            else
                action();
        }
        return Copy();
    }

    Self ThrowIfError() const {
        if (IsErr()) throw ErrorException<TError>(e);
        return Copy();
    }

    // TError must derive from std::exception for this to compile; results with other errors are
    // fine as long as they don't call it.
    Self LogIfException() const { return LogIfExceptionAndCondition(true); }

    /// `condition` is a bool, or a test of the exception.
    template <class Condition>
    Self LogIfExceptionAndCondition(Condition condition) const {
        return OrDo([&](const TError& error) {
            if constexpr (std::same_as<Condition, bool>) {
                if (condition) LogResultError(error);
            } else if (condition(error)) {
                LogResultError(error);
            }
        });
    }

protected:
    // Each step of a chain returns a copy of the whole result, value included, so the value must
    // be copyable and a large one makes long chains costly.
    Self Copy() const { return static_cast<const Self&>(*this); }

    // Stays Uninitialized until Ok or Err sets it.
    ResultType type = ResultType::Uninitialized;
    // Default-made first and assigned by Err, so TError needs a default constructor.
    TError e{};
};

}  // namespace detail

template <class TResult, class TError>
class Result : public detail::ResultBase<Result<TResult, TError>, TError> {
public:
    static Result Ok(TResult value) {
        Result result;
        result.type = detail::ResultType::Ok;
        result.r.emplace(std::move(value));
        return result;
    }

    bool TryUnwrap(TResult& result) const {
        // A failure replaces the caller's value with a default one instead of leaving it alone.
        result = this->IsOk() ? *r : TResult{};
        return r.has_value();
    }
    // The reference points into this result and is valid only as long as the result lives.
    const TResult& UnsafeUnwrap() const& {
        if (this->IsErr()) throw UnwrapException<TError>(this->e);
        return *r;
    }
    TResult UnsafeUnwrap() && {
        // Inside the method *this is an lvalue, so this calls the const& form, which throws on an
        // error. Only then is the value moved out, since a reference into a temporary would
        // dangle.
        UnsafeUnwrap();
        return std::move(*r);
    }

    template <class Factory>
    TResult OrLazy(Factory defaultValueFactory) const {
        // The factory runs only for a failed result, so a costly default costs nothing on success.
        if (this->IsOk()) return *r;
        return defaultValueFactory();
    }

    template <class Action>
    Result DoIf(bool condition, Action action) const {
        // The state is tested before `condition`, so an uninitialized result throws even when
        // `condition` is false.
        if (this->IsOk() && condition) action(*r);
        return *this;
    }
    template <class Action>
    Result Do(Action action) const {
        return DoIf(true, std::move(action));
    }

    template <class Convert>
    auto Map(Convert convert) const {
        using Mapped = Result<std::decay_t<std::invoke_result_t<Convert, const TResult&>>, TError>;
        // An exception from `convert` passes through to the caller; MapSafe is the form that
        // catches it.
        return this->IsOk() ? Mapped::Ok(convert(*r)) : Mapped::Err(this->e);
    }

    /// Like Map, and what `convert` throws becomes the error.
    template <class Convert>
    auto MapSafe(Convert convert) const {
        using Mapped = decltype(Map(convert));
        if (this->IsErr()) return Mapped::Err(this->e);
        try {
            return Map(std::move(convert));
        } catch (...) {
            // What was caught arrives as an Exception, so TError must be that type or one that
            // converts from it.
            return Mapped::Err(Exception::Current());
        }
    }

private:
    // Has a value exactly when the type is Ok. Being an optional, it lets a failed result exist
    // for a TResult without a default constructor.
    std::optional<TResult> r;
};

// Chosen when one argument is given, as Second is then void: in Result<Exception> the first
// argument is the error, not the value.
template <class TError>
class Result<TError, void> : public detail::ResultBase<Result<TError>, TError> {
public:
    static Result Ok() {
        Result result;
        result.type = detail::ResultType::Ok;
        return result;
    }

    template <class Action>
    Result DoIf(bool condition, Action action) const {
        if (this->IsOk() && condition) action();
        return *this;
    }
    template <class Action>
    Result Do(Action action) const {
        return DoIf(true, std::move(action));
    }

    template <class Function>
    auto Map(Function function) const {
        using Mapped = Result<std::decay_t<std::invoke_result_t<Function>>, TError>;
        return this->IsOk() ? Mapped::Ok(function()) : Mapped::Err(this->e);
    }
};

/// Calls `function` and gives what it returns, or what it throws, as a result.
template <class Function>
auto Attempt(Function function) {
    using Value = std::invoke_result_t<Function>;
    using Outcome = std::conditional_t<std::is_void_v<Value>, Result<Exception>, Result<Value, Exception>>;
    try {
        // A void function has no value to hand to Ok, hence the two branches: it gives
        // Result<Exception>, while one that returns int gives Result<int, Exception>.
        if constexpr (std::is_void_v<Value>) {
            function();
            return Outcome::Ok();
        } else {
            return Outcome::Ok(function());
        }
    } catch (...) {
        // Catches also what does not derive from std::exception; its message is then "Unknown
        // exception", and Rethrow still throws the original object.
        return Outcome::Err(Exception::Current());
    }
}

}  // namespace tessary
