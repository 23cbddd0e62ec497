// The widget table of the returning-player dialog.
#include "activities/ui/events/returning/ReturningWidgets.h"

#include <string>
#include <utility>

#include "engine/ui/LayoutData.h"

namespace wendle::returning {
namespace {

using K = eng::WidgetKind;

void SignPage(std::vector<eng::WidgetSpec>& w) {
    std::vector<std::string> cells;
    for (int32_t d = 1; d <= kSignCells; ++d) {
        cells.push_back("UIDailySign/goCell" + std::to_string(d));
    }
    eng::WidgetSpec page{"UIDailySign", K::Registered, "UIRTDailySign"};
    page.refLists = {{"_signItems", cells}};
    w.push_back(std::move(page));
    for (const std::string& cell : cells) {
        w.push_back({cell, K::Registered, "UISignItemNew"});
    }
}

void TaskPage(std::vector<eng::WidgetSpec>& w) {
    const std::string p = "UIDailyTask";
    eng::WidgetSpec page{p, K::Registered, "UIRTDailyTask"};
    page.values = {{"_tabDayPrefab", eng::LayoutValue::String(p + "/goDayTab")},
                   {"_tabTypeItemPrefab", eng::LayoutValue::String(p + "/goTypeTab")},
                   {"_taskItemPrefab", eng::LayoutValue::String(p + "/goTaskRow")}};
    w.push_back(std::move(page));
    w.push_back({p + "/goDayTab", K::Btn, {}, {}, 0, {}, true});
    w.push_back({p + "/goDayTab/txtDay", K::Txt, {}});
    w.push_back({p + "/goDayTab/imgLock", K::Img, {}});
    w.push_back({p + "/goDayTab/RedDot", K::Registered, "RedDotCom"});
    w.push_back({p + "/goTypeTab", K::Btn, {}, {}, 0, {}, true});
    w.push_back({p + "/goTypeTab/txtType", K::Txt, {}});
    w.push_back({p + "/goTypeTab/RedDot", K::Registered, "RedDotCom"});
    w.push_back({p + "/goTaskRow", K::Registered, "UICommonDailyTaskItem", {}, 0, {}, true});
}

}  // namespace

std::vector<eng::WidgetSpec> Widgets() {
    std::vector<eng::WidgetSpec> w = {{"goTab", K::Go, {}},
                                      {"goTab/btnTab", K::Btn, {}, {}, 0, {}, true},
                                      {"goTab/btnTab/txtTab", K::Txt, {}},
                                      {"goTab/btnTab/imgTab", K::Img, {}},
                                      {"goTab/btnTab/imgDot", K::Img, {}},
                                      {"txtRemainTime", K::Txt, {}},
                                      {"btnClose", K::Btn, {}},
                                      {"UIBuffAdd", K::Registered, "UIRTBuffAdd"}};
    SignPage(w);
    TaskPage(w);
    return w;
}

}  // namespace wendle::returning
