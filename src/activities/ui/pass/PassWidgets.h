// The widget table the login pass dialog and page share.
#pragma once

#include <vector>

#include "engine/ui/LayoutSynthesizer.h"

namespace wendle::pass {

/// The widgets of both forms; the dialog adds its title and close buttons. The row template holds three award
/// cells, each with its own button.
std::vector<eng::WidgetRow> Widgets(bool dialog);

}  // namespace wendle::pass
