// The alliance dialog opened from the base as the alliance roads open it, and its information tabs.
#pragma once

#include <string>

namespace wendle::app {

class RoadSteps;

/// Opens the alliance dialog as a player does: a tap on the base's radio tower and its alliance function on the
/// action bar. Whether both went, after a line saying what did not.
bool OpenAllianceDialog(RoadSteps& steps);

/// The alliance dialog's information tab of `type` (of the information panel `Info`) as its panel class, or null.
template <class T, class Info>
T* TabPanel(Info* info, typename Info::InfoTabType type) {
    if (!info) {
        return nullptr;
    }
    const auto it = info->TabDatas().find(type);
    return it != info->TabDatas().end() ? dynamic_cast<T*>(it->second.panelClass.get()) : nullptr;
}

/// The button of tab `type` among the tabs shown ("goInfoPanel/goTabs/Tab4"), empty when it is not shown.
template <class Info>
[[nodiscard]] std::string TabPath(const Info& info, typename Info::InfoTabType type) {
    const auto& tabs = info.CurShowTab();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].tabType == type) {
            return "goInfoPanel/goTabs/Tab" + std::to_string(i);
        }
    }
    return {};
}

}  // namespace wendle::app
