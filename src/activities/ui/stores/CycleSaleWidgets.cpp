// The widget tables of the cycle sale dialog and page.
#include "activities/ui/stores/CycleSaleWidgets.h"

namespace wendle::cyclesale {

std::vector<eng::WidgetRow> Widgets(bool page) {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {{"txtTitle", K::Txt, {}},
                                     {"txtRechargeCount", K::Txt, {}},
                                     // The rows stand one below the other in a list that scrolls them.
                                     {"svfContent", K::Svf, {}},
                                     {"svfContent/goContent", K::Go, {}, {"VerticalLayoutGroup"}},
                                     {"btnRecharge", K::Btn, {}},
                                     {"btnInfo", K::Btn, {}}};
    w.push_back({"UICycleSaleItem", K::Registered, "UICycleSaleItem", {}, 0, {}, true});
    if (!page) {
        w.push_back({"txtFreeCount", K::Txt, {}});
        w.push_back({"btnClose", K::Btn, {}});
        w.push_back({"btnReturn", K::Btn, {}});
    }
    return w;
}

}  // namespace wendle::cyclesale
