// The widget tables of the fund dialog and page.
#pragma once

#include <vector>

#include "engine/ui/LayoutSynthesizer.h"

namespace wendle::fund {

/// The widgets of the dialog (`page` false) or the page, with the hidden row template.
std::vector<eng::WidgetRow> Widgets(bool page);

}  // namespace wendle::fund
