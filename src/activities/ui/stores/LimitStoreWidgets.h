// The widget tables of the limited store dialog and page.
#pragma once

#include <vector>

#include "engine/ui/LayoutSynthesizer.h"

namespace wendle::limitstore {

/// The widgets of the dialog (`page` false) or the page, with the hidden tab and row templates.
std::vector<eng::WidgetRow> Widgets(bool page);

}  // namespace wendle::limitstore
