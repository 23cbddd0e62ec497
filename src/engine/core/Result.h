// The outcome of a pure operation (bytes in, value or reason out): a value of T or an error of E.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/ResultFwd.h"

namespace eng {

/// An error on its way into a Result: `return eng::Fail("why");` converts to any Result whose
/// error type can be made from it, so a function need not spell its own result type twice.
template <class E>
struct Failure {
    E error;  ///< the reason
};

/// Wraps a reason for returning it as a failed Result.
template <class E>
[[nodiscard]] Failure<std::decay_t<E>> Fail(E&& error) {
    return {std::forward<E>(error)};
}

namespace detail {

/// The text a failed read of a result carries: the reason itself when it is text.
template <class E>
[[nodiscard]] std::string FailureText(const E& error) {
    if constexpr (std::is_convertible_v<const E&, std::string>) {
        return "result read after failure: " + std::string(error);
    } else {
        (void)error;
        return "result read after failure";
    }
}

}  // namespace detail

/// A value, or the reason there is none. Reading the value of a failed result throws
/// std::logic_error: that is a caller's bug, never a consequence of bad input. E defaults to
/// a reason text; where callers branch on why, E is an enum or a small struct with one.
template <class T, class E>
class [[nodiscard]] Result {
    static_assert(!std::is_reference_v<T> && !std::is_reference_v<E>, "a result owns its value and its error");

public:
    using ValueType = T;  ///< what a successful result holds
    using ErrorType = E;  ///< what a failed one holds

    /// A successful result holding `value`.
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    /// A failed result (from eng::Fail).
    template <class F, class = std::enable_if_t<std::is_constructible_v<E, F&&>>>
    Result(Failure<F>&& failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

    [[nodiscard]] static Result Ok(T value) { return Result(std::move(value)); }
    [[nodiscard]] static Result Fail(E error) { return Result(Failure<E>{std::move(error)}); }

    [[nodiscard]] bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    /// The value; throws std::logic_error when the result failed.
    [[nodiscard]] T& value() & { return Checked(); }
    [[nodiscard]] const T& value() const& { return const_cast<Result*>(this)->Checked(); }
    /// On a temporary result the value is moved out, so it cannot dangle.
    [[nodiscard]] T value() && { return std::move(Checked()); }
    /// The value, or `fallback` when the result failed.
    [[nodiscard]] T value_or(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }
    [[nodiscard]] T value_or(T fallback) && { return ok() ? std::move(std::get<0>(state_)) : std::move(fallback); }

    [[nodiscard]] T* operator->() { return &Checked(); }
    [[nodiscard]] const T* operator->() const { return &const_cast<Result*>(this)->Checked(); }
    [[nodiscard]] T& operator*() & { return Checked(); }
    [[nodiscard]] const T& operator*() const& { return const_cast<Result*>(this)->Checked(); }
    [[nodiscard]] T operator*() && { return std::move(Checked()); }

    /// Why the operation failed; a default E on success.
    [[nodiscard]] const E& error() const {
        if (ok()) {
            static const E none{};
            return none;
        }
        return std::get<1>(state_);
    }

private:
    T& Checked() {
        if (!ok()) {
            throw std::logic_error(detail::FailureText(std::get<1>(state_)));
        }
        return std::get<0>(state_);
    }

    std::variant<T, E> state_;  ///< the value (index 0) or the error (index 1)
};

/// The outcome of an operation that has no value: success, or the reason it failed.
template <class E>
class [[nodiscard]] Result<void, E> {
public:
    using ValueType = void;  ///< nothing on success
    using ErrorType = E;     ///< what a failed one holds

    /// A success.
    Result() = default;
    /// A failure (from eng::Fail).
    template <class F, class = std::enable_if_t<std::is_constructible_v<E, F&&>>>
    Result(Failure<F>&& failure) : failed_(true), error_(std::move(failure.error)) {}

    [[nodiscard]] static Result Ok() { return Result(); }
    [[nodiscard]] static Result Fail(E error) { return Result(Failure<E>{std::move(error)}); }

    [[nodiscard]] bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    /// Throws std::logic_error when the operation failed (for callers that treat failure as a bug).
    void value() const {
        if (failed_) {
            throw std::logic_error(detail::FailureText(error_));
        }
    }
    /// Why the operation failed; a default E on success.
    [[nodiscard]] const E& error() const { return error_; }

private:
    bool failed_ = false;  ///< set on failure
    E error_{};            ///< the reason, when failed
};

}  // namespace eng
