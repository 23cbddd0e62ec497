// The widget rows a registered row or panel type refers to, so its hosts lay it out without copying its names.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

/// The widgets a row or panel of registered type `type` refers to, as widget rows named after its reference fields (a
/// base type's too, as `UiTypeTable::FieldsOf` orders them; optional ones left out, as the component makes those
/// itself): a text, image, button, toggle, slider or input field by its kind, another registered type by its name, a
/// plain object reference as a plain object. A host lays a row type out from these instead of copying its names.
/// Empty for a type that `table` does not hold.
[[nodiscard]] std::vector<WidgetRow> RowsOf(const UiTypeTable& table, std::string_view type);

}  // namespace eng
