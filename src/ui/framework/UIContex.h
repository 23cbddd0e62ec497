// The context a dialog is opened with: tab, function id, payload, arguments, alternative layout.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wendle {

/// Made by the caller of an open request and kept by the dialog (shared, so the caller sees
/// the tab reset after it reached the dialog). (sic) the design's name.
struct UIContex {
    int32_t tabIndex = 0;        ///< the tab to show; handed to `OnDefaultTab` once, then 0
    int32_t funcID = 0;          ///< the feature the dialog was opened for
    std::any customContex;       ///< the payload (sic)
    std::vector<std::any> args;  ///< further arguments
    bool openNextFrame = false;  ///< the manager waits one frame before it starts the load
    std::string OtherResKey;     ///< when not empty, the layout path to load instead of the class's

    UIContex() = default;
    /// With a payload (sic).
    explicit UIContex(std::any custom) : customContex(std::move(custom)) {}
    /// With a tab and a payload (sic).
    UIContex(int32_t tab, std::any custom) : tabIndex(tab), customContex(std::move(custom)) {}
};

}  // namespace wendle
