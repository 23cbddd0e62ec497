// The widget rows of a registered type's reference fields.
#include "engine/ui/UiTypeRows.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace eng {

// Turns each required reference field of a registered type into one widget row, in the order
// FieldsOf gives. The field's reference type name alone picks the row's kind.
std::vector<WidgetRow> RowsOf(const UiTypeTable& table, std::string_view type) {
    std::vector<WidgetRow> rows;
    const UiType* t = table.Find(type);
    if (!t) {
        return rows;
    }
    static const std::pair<std::string_view, WidgetKind> kWidgets[] = {
        {"Button", WidgetKind::Btn},       {"Text", WidgetKind::Txt},      {"Image", WidgetKind::Img},
        {"Graphic", WidgetKind::Img},      {"Toggle", WidgetKind::Toggle}, {"Slider", WidgetKind::Slider},
        {"InputField", WidgetKind::Input},
    };
    for (const UiField* f : table.FieldsOf(*t)) {
        // Fields that hold plain values or events get no row.
        if ((f->kind != UiFieldKind::ObjectRef && f->kind != UiFieldKind::ComponentRef) || f->optional) {
            continue;
        }
        // Go stays for an object reference without a type and for a RectTransform.
        WidgetRow row{f->name, WidgetKind::Go, {}};
        if (!f->refType.empty() && f->refType != "RectTransform") {
            const auto* widget = std::find_if(std::begin(kWidgets), std::end(kWidgets),
                                              [&](const auto& w) { return w.first == f->refType; });
            if (widget != std::end(kWidgets)) {
                row.kind = widget->second;
            } else {
                // Names match exactly, base types are not tried: a "Dropdown" reference becomes a
                // Registered row with type "Dropdown".
                row.kind = WidgetKind::Registered;
                row.type = f->refType;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace eng
