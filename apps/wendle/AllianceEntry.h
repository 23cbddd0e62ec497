// The alliance dialog opened from the base as the alliance roads open it, and its information tabs.
#pragma once

#include <string>

#include "alliance/ui/UIAllianceInfo.h"

namespace wendle::app {

class RoadSteps;

/// Opens the alliance dialog as a player does: a tap on the base's radio tower and its alliance function on the
/// action bar. Whether both went, after a line saying what did not.
bool OpenAllianceDialog(RoadSteps& steps);

/// The alliance dialog's information tab of `type` as its panel class, or null.
template <class T>
T* TabPanel(UIAllianceInfo* info, UIAllianceInfo::InfoTabType type) {
    if (!info) {
        return nullptr;
    }
    const auto it = info->TabDatas().find(type);
    return it != info->TabDatas().end() ? dynamic_cast<T*>(it->second.panelClass.get()) : nullptr;
}

/// The button of tab `type` among the tabs shown ("goInfoPanel/goTabs/Tab4"), empty when it is not shown.
[[nodiscard]] std::string TabPath(const UIAllianceInfo& info, UIAllianceInfo::InfoTabType type);

}  // namespace wendle::app
