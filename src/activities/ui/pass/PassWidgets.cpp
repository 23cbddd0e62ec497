// The widget table the login pass dialog and page share.
#include "activities/ui/pass/PassWidgets.h"

#include <string>

namespace wendle::pass {

// Builds the rows as plain data: the shared widgets first, then the hidden row template with its
// three award cells, then four more rows when `dialog` is true. A name with a slash places a
// widget below another one, and each such parent stands in the list ahead of its children.
std::vector<eng::WidgetRow> Widgets(bool dialog) {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {{"txtTime", K::Txt, {}},
                                     {"txtTip", K::Txt, {}},
                                     {"txtGetAll", K::Txt, {}},
                                     {"txtNumber", K::Txt, {}},
                                     {"imgRes", K::Img, {}},
                                     // The day rows stand one below the other in a list that scrolls them.
                                     {"svfPreferred", K::Svf, {}},
                                     {"svfPreferred/goPreferredList", K::Go, {}, {"VerticalLayoutGroup"}},
                                     {"btnGetAll", K::Btn, {}, {"GrayGraphics"}},
                                     {"btnUnlockBtn", K::Btn, {}, {"GrayGraphics"}}};
    eng::WidgetRow row{"goItem", K::Registered, "UIBPListItem"};
    row.inactive = true;
    // The references are written as full paths from the layout's root, in the same form as the
    // cell names built in the loop below, so renaming a cell means changing both places.
    row.values = {{"_normalAwardItem", eng::LayoutValue::String("goItem/_normalAwardItem")},
                  {"_advanceAwardItem1", eng::LayoutValue::String("goItem/_advanceAwardItem1")},
                  {"_advanceAwardItem2", eng::LayoutValue::String("goItem/_advanceAwardItem2")}};
    w.push_back(row);
    for (const char* cell : {"_normalAwardItem", "_advanceAwardItem1", "_advanceAwardItem2"}) {
        eng::WidgetRow widgetRow{std::string("goItem/") + cell, K::Registered, "UIBPAwardItem", {"Button"}};
        // A cell's `_btnSelf` points at the cell's own path, such as "goItem/_advanceAwardItem1",
        // because the Button is an extra component on the cell and not a child of it.
        widgetRow.values = {{"_btnSelf", eng::LayoutValue::String(std::string("goItem/") + cell)}};
        w.push_back(widgetRow);
    }
    if (dialog) {
        w.push_back({"imgMask", K::Img, {}});
        w.push_back({"txtTitle", K::Txt, {}});
        w.push_back({"btnClose", K::Btn, {}});
        w.push_back({"btnReturn", K::Btn, {}});
    }
    return w;
}

}  // namespace wendle::pass
