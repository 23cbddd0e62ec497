// The text of the current call stack, one frame a line, for diagnostics.
#pragma once

#include <functional>
#include <string>

namespace wendle {

/// Call-stack text of the caller: line 0 is the function that called `CurrentStackText`,
/// then its callers, each line ending in a line feed. Best effort: frames of inlined
/// functions do not appear.
[[nodiscard]] std::string CurrentStackText();

/// Replaces where stack texts come from (null restores the real stack, as a global state reset
/// does); lets tests pin the text the records write.
void SetStackTextSource(std::function<std::string()> source);

}  // namespace wendle
