// The widget rows of the event store page (UICommonStore) as its hosts lay it out.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/LayoutHints.h"

namespace wendle::store_rows {

/// The layout of the event store page at `page` in a host that binds the page's own row (of the type "UICommonStore"):
/// the hint dressing that row, then the rows only the layout has. Its goods are a list of whole rows (the page's filler
/// fills a scroll view with a list's room, one row after another, from a hidden row), and its two store tabs, their
/// titles and its tip take cells of their own. The hosts name the page's type only, so a screen library that may not
/// include the event screens lays it out too.
inline std::vector<eng::WidgetRow> CommonStorePageHints(const std::string& page) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow store = HintFor(page);
    store.values = {{"_svfScrollView", V::String(page + "/_svfScrollView")},
                    {"_storeItem", V::String(page + "/_storeItem")},
                    {"_btnStore1", V::String(page + "/_btnStore1")},
                    {"_txtStore1", V::String(page + "/_txtStore1")},
                    {"_btnStore2", V::String(page + "/_btnStore2")},
                    {"_txtStore2", V::String(page + "/_txtStore2")},
                    {"_txtTip", V::String(page + "/_txtTip")}};
    eng::WidgetRow list{page + "/_svfScrollView", K::Registered, "ScrollViewFiller"};
    list.values = {{"ScrollView", V::String(page + "/_svfScrollView/svView")},
                   {"CellSize", V::Number(130)},
                   {"CellSpace", V::Number(10)}};
    eng::WidgetRow row{page + "/_storeItem", K::Registered, "UICommonStoreItem"};
    row.inactive = true;
    return {std::move(store),
            {page + "/_btnStore1", K::Btn, {}},
            {page + "/_txtStore1", K::Txt, {}},
            {page + "/_btnStore2", K::Btn, {}},
            {page + "/_txtStore2", K::Txt, {}},
            {page + "/_txtTip", K::Txt, {}},
            std::move(list),
            {page + "/_svfScrollView/svView", K::Svf, {}},
            std::move(row)};
}

}  // namespace wendle::store_rows
