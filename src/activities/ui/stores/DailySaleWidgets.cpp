// The widget tables of the daily sale dialog and page.
#include "activities/ui/stores/DailySaleWidgets.h"

#include <string>

namespace wendle::dailysale {

// Lists the daily sale's widgets as plain layout rows that bind nothing to members: the shared
// ones, the ten progress marks, then those of the chosen form. The dialog's rows include
// `btnClose` and `btnReturn`, which DailySaleCore's own table does not have.
std::vector<eng::WidgetRow> Widgets(bool page) {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {{"txtTitle", K::Txt, {}},          {"imgChat", K::Img, {}},
                                     {"goProgress", K::Go, {}},         {"txtSaleCount", K::Txt, {}},
                                     {"txtSaleDailyCount", K::Txt, {}}, {"btnBuy", K::Btn, {}},
                                     {"btnClaim", K::Btn, {}},          {"btnProp", K::Btn, {}}};
    for (int i = 1; i <= 9; ++i) {
        w.push_back({"goProgress/imgBlock_" + std::to_string(i), K::Img, {}});
    }
    // Sits one group deeper but keeps the common prefix, so a search by name below `goProgress`
    // still reads it as 10.
    w.push_back({"goProgress/goLast/imgBlock_10", K::Img, {}});
    if (page) {
        w.push_back({"UIPropItem", K::Registered, "UIPropItem", {}, 0, {}, true});
        w.push_back({"goIcons", K::Go, {}});
    } else {
        w.push_back({"txtBuy", K::Txt, {}});
        w.push_back({"btnClose", K::Btn, {}});
        w.push_back({"btnReturn", K::Btn, {}});
    }
    return w;
}

}  // namespace wendle::dailysale
