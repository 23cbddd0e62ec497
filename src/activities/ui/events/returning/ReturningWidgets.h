// The widget table of the returning-player dialog: the tab strip, the remaining time and the five pages.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"

namespace wendle::returning {

inline constexpr int32_t kSignCells = 7;  ///< the sign-in page's day cells, one per row of its group

/// The dialog's widgets: "goTab" with the hidden tab template "btnTab", "txtRemainTime", "btnClose", and the pages
/// "UIBuffAdd", "UIDailySign" (its seven cells), "UIDailyTask" (its tab and row templates), "UIDiscountShop" (its
/// row template) and "UIPass" (its level rows) with the children each binds.
std::vector<eng::WidgetRow> Widgets();

}  // namespace wendle::returning
