// The widget tables of the limited store dialog and page.
#include "activities/ui/stores/LimitStoreWidgets.h"

#include <string>

namespace wendle::limitstore {

std::vector<eng::WidgetRow> Widgets(bool page) {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {{"txtFreeCount", K::Txt, {}},
                                     {"txtRechargeCount", K::Txt, {}},
                                     {"scrollView", K::Svf, {}},
                                     // The rows' parent is the list's content: the rows stand one after another
                                     // in it, and the list clips and scrolls them.
                                     {"scrollView/goContent", K::Go, {}, {"VerticalLayoutGroup"}}};
    const std::string tabs = page ? "goTabContent" : "goTab";
    if (page) {
        w.push_back({tabs, K::Registered, "TabButtonGroup"});
        w.push_back({tabs + "/btnTab", K::Registered, "TabButton", {"Image", "Button"}, 0, {}, true});
    } else {
        w.push_back({tabs, K::Go, {}});
        w.push_back({tabs + "/btnTab", K::Btn, {}, {}, 0, {}, true});
    }
    w.push_back({tabs + "/btnTab/txtTab", K::Txt, {}});
    const std::string row = page ? "UILimitPurchaseItem2" : "UILimitPurchaseItem";
    w.push_back({row, K::Registered, row, {"GrayGraphics"}, 0, {}, true});
    if (!page) {
        w.push_back({"txtTitle", K::Txt, {}});
        w.push_back({"btnClose", K::Btn, {}});
        w.push_back({"btnReturn", K::Btn, {}});
    }
    return w;
}

}  // namespace wendle::limitstore
