// The widget tables of the fund dialog and page.
#include "activities/ui/stores/FundWidgets.h"

namespace wendle::fund {

std::vector<eng::WidgetRow> Widgets(bool page) {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {{"goResInfo/txtRes", K::Txt, {}},
                                     {"txtResName", K::Txt, {}},
                                     {"txtGetNum", K::Txt, {}},
                                     {"goBuyInfo", K::Go, {}},
                                     {"txtBuyTip", K::Txt, {}},
                                     // The quest rows stand one below the other in a list that scrolls them.
                                     {"svfMissions", K::Svf, {}},
                                     {"svfMissions/goMissionContent", K::Go, {}, {"VerticalLayoutGroup"}},
                                     {"goCost", K::Registered, "ResItem"},
                                     {"btnBuy", K::Btn, {}},
                                     {"btnGetAll", K::Btn, {}, {"GrayGraphics"}}};
    w.push_back({"goMissionItem", K::Registered, "UIFundMissionItem", {}, 0, {}, true});
    if (!page) {
        w.push_back({"btnClose", K::Btn, {}});
        w.push_back({"btnReturn", K::Btn, {}});
    }
    return w;
}

}  // namespace wendle::fund
