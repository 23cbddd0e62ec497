// Reads a dialog's payload of one class from its open context.
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "ui/framework/UIContex.h"

namespace wendle {

/// The context's `customContex` when it holds a `T` or a shared pointer to one; nothing for
/// no context, no payload or a payload of another class.
template <class T>
[[nodiscard]] std::optional<T> DialogPayload(const std::shared_ptr<UIContex>& context) {
    if (!context) {
        return std::nullopt;
    }
    const std::any& payload = context->customContex;  // (sic)
    if (const T* value = std::any_cast<T>(&payload)) {
        return *value;
    }
    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&payload); shared && *shared) {
        return **shared;
    }
    return std::nullopt;
}

}  // namespace wendle
