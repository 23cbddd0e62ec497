// The quality filter of the commander card lists: the five filter buttons with their check marks and labels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// The filter list's parts below a panel: a button per filter value (0 all, 1 green, 2 blue, 3 purple, 4 orange),
/// each with its check mark and label. Not a component: the panel that holds it finds it and wires its clicks, and
/// keeps it in place (the buttons call back into it).
class CommanderSortList {
public:
    static constexpr int32_t kFilterCount = 5;
    /// The labels by filter value.
    static constexpr const char* kLabels[kFilterCount] = {"medal_text_7", "color_green", "color_blue", "color_purple",
                                                          "color_orange"};

    /// The filter buttons' widgets below the filter list at `listPath`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& listPath);
    /// The label text of filter `quilty`; empty outside 0 to 4.
    [[nodiscard]] static std::string Label(int32_t quilty);

    /// Finds the check marks below `root` at `listPath`, sets the labels and wires each button to `onFilter`.
    void Find(const eng::SceneObject& root, const std::string& listPath, const std::function<void(int32_t)>& onFilter);
    /// Shows the check mark of `quilty` only.
    void Mark(int32_t quilty);

private:
    std::array<eng::Ref<eng::SceneObject>, kFilterCount> _gouList;  ///< the check marks by filter value
    std::function<void(int32_t)> onFilter_;                         ///< what a filter button's press runs
};

}  // namespace wendle
