// The short tip that shows a text for a moment.
#pragma once

#include <string>
#include <vector>

namespace wendle {

/// Keeps the tips asked for and prints each; the tip itself comes with the UI framework.
class UIPopupTips {
public:
    /// Shows a tip with `text`.
    static void ShowTips(const std::string& text);
    /// The tips asked for so far, oldest first (the last 100).
    [[nodiscard]] static const std::vector<std::string>& Tips();
};

}  // namespace wendle
