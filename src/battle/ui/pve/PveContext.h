// What the PvE dialogs share of their opening: the group in the context and the row template's name.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string_view>

namespace wendle {

/// The PvE chapter, level and stage-group dialogs are opened with a group: a boxed int from the level dialog's
/// chapter button, decimal text from a feature jump.
struct PveContext {
    /// The level row template of both level dialogs.
    static constexpr const char* kRowTemplate = "goTempLate";

    /// The group a custom value carries; none without a value, and none (logged for `dialog`) for a value that is
    /// neither an int nor decimal text.
    [[nodiscard]] static std::optional<int32_t> Group(const std::any& custom, std::string_view dialog);
};

}  // namespace wendle
