// The widget tables of the daily sale dialog and page.
#pragma once

#include <vector>

#include "engine/ui/LayoutSynthesizer.h"

namespace wendle::dailysale {

/// The widgets of the dialog (`page` false) or the page; the counter's marks are ten "imgBlock_" objects under
/// "goProgress", the tenth inside a group of its own.
std::vector<eng::WidgetRow> Widgets(bool page);

}  // namespace wendle::dailysale
