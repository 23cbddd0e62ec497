// One debug function of the debug panel: its label, its input and what it does with it.
#pragma once

#include <functional>
#include <string>

namespace wendle {

/// A debug function shown as a label, an input field and a button.
struct DebugItemData {
    std::string label;                                 ///< the text shown
    std::string defValue;                              ///< the field's text while nothing was entered
    std::function<void(const std::string&)> Callback;  ///< called with the field's text
    std::string input;                                 ///< what was entered last time
};

}  // namespace wendle
