// The widget tables of the cycle sale dialog and page.
#pragma once

#include <vector>

#include "engine/ui/LayoutSynthesizer.h"

namespace wendle::cyclesale {

/// The widgets of the dialog (`page` false) or the page, with the hidden row template.
std::vector<eng::WidgetRow> Widgets(bool page);

}  // namespace wendle::cyclesale
