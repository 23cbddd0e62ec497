// The widget table of the returning-player dialog.
#include "activities/ui/events/returning/ReturningWidgets.h"

#include <string>
#include <utility>

#include "activities/ui/events/returning/UIRTPass.h"
#include "engine/ui/LayoutData.h"

namespace wendle::returning {
namespace {

using K = eng::WidgetKind;

// Builds the paths "UIDailySign/goCell1" to "UIDailySign/goCell7" once and uses them both for the
// page's `_signItems` list and for the cells' own rows, so the two cannot drift apart.
// `UIRTDailySign::UpdateUI` fills the cells only when their number equals the number of config
// rows, so `kSignCells` has to follow the group's length.
void SignPage(std::vector<eng::WidgetRow>& w) {
    std::vector<std::string> cells;
    for (int32_t d = 1; d <= kSignCells; ++d) {
        cells.push_back("UIDailySign/goCell" + std::to_string(d));
    }
    eng::WidgetRow page{"UIDailySign", K::Registered, "UIRTDailySign"};
    page.refLists = {{"_signItems", cells}};
    w.push_back(std::move(page));
    for (const std::string& cell : cells) {
        w.push_back({cell, K::Registered, "UISignItemNew"});
    }
}

// The three prefab values are paths of template rows added further down; a template renamed in one
// place must be renamed in the other. The closing `true` stands on the templates alone, not on
// their children.
void TaskPage(std::vector<eng::WidgetRow>& w) {
    const std::string p = "UIDailyTask";
    eng::WidgetRow page{p, K::Registered, "UIRTDailyTask"};
    page.values = {{"_tabDayPrefab", eng::LayoutValue::String(p + "/goDayTab")},
                   {"_tabTypeItemPrefab", eng::LayoutValue::String(p + "/goTypeTab")},
                   {"_taskItemPrefab", eng::LayoutValue::String(p + "/goTaskRow")}};
    w.push_back(std::move(page));
    // The day tabs and the type tabs each stand in a row of their own: made in one spot, each copy lay over the
    // others and only the last took a press.
    w.push_back({p + "/_tabDayRoot", K::Go, {}, {"HorizontalLayoutGroup"}});
    w.push_back({p + "/_tabTypeRoot", K::Go, {}, {"HorizontalLayoutGroup"}});
    w.push_back({p + "/goDayTab", K::Btn, {}, {}, 0, {}, true});
    w.push_back({p + "/goDayTab/txtDay", K::Txt, {}});
    w.push_back({p + "/goDayTab/imgLock", K::Img, {}});
    w.push_back({p + "/goDayTab/RedDot", K::Registered, "RedDotCom"});
    w.push_back({p + "/goTypeTab", K::Btn, {}, {}, 0, {}, true});
    w.push_back({p + "/goTypeTab/txtType", K::Txt, {}});
    w.push_back({p + "/goTypeTab/RedDot", K::Registered, "RedDotCom"});
    w.push_back({p + "/goTaskRow", K::Registered, "UICommonDailyTaskItem", {}, 0, {}, true});
}

// `row` and `content` are each used as a value of the page and as the path of a widget, which
// keeps the reference and its target equal. The row template sits directly under the page, beside
// the scroll view rather than inside its content.
void ShopPage(std::vector<eng::WidgetRow>& w) {
    const std::string p = "UIDiscountShop";
    const std::string row = p + "/goShopRow";
    // The goods stand one below the other in a scroll view of their own, so a row never lands under another page's
    // widgets or off the screen.
    const std::string content = p + "/svShop/_goContent";
    eng::WidgetRow page{p, K::Registered, "UIRTDiscountShop"};
    page.values = {{"_storeItem", eng::LayoutValue::String(row)}, {"_goContent", eng::LayoutValue::String(content)}};
    w.push_back(std::move(page));
    w.push_back({p + "/svShop", K::Svf, {}});
    w.push_back({content, K::Go, {}, {"VerticalLayoutGroup"}});
    eng::WidgetRow item{row, K::Registered, "UIRTDiscountShopItem", {"GrayGraphics"}, 0, {}, true};
    // The path is spelled out from `row`, so it points at the button added just below.
    item.values = {{"_btnBuy", eng::LayoutValue::String(row + "/btnBuy")}};
    w.push_back(std::move(item));
    w.push_back({row + "/btnBuy", K::Btn, {}, {"GrayGraphics"}});
    w.push_back({row + "/btnBuy/txtName", K::Txt, {}});
}

// The pass page supplies its own rows, given the path "UIPass" to build them under. The loop takes
// them by non-const reference so that each can be moved out of the returned vector, which lives
// until the loop ends.
void PassPage(std::vector<eng::WidgetRow>& w) {
    for (eng::WidgetRow& row : UIRTPass::Widgets("UIPass")) {
        w.push_back(std::move(row));
    }
}

}  // namespace

// Builds a new table on every call. The strip and the single widgets come first, then each helper
// appends its page to the same vector. The buff page needs no helper, as it is one row without
// children.
std::vector<eng::WidgetRow> Widgets() {
    std::vector<eng::WidgetRow> w = {{"goTab", K::Go, {}, {"HorizontalLayoutGroup"}},
                                     {"goTab/btnTab", K::Btn, {}, {}, 0, {}, true},
                                     {"goTab/btnTab/txtTab", K::Txt, {}},
                                     {"goTab/btnTab/imgTab", K::Img, {}},
                                     {"goTab/btnTab/imgDot", K::Img, {}},
                                     {"txtRemainTime", K::Txt, {}},
                                     {"btnClose", K::Btn, {}},
                                     {"UIBuffAdd", K::Registered, "UIRTBuffAdd"}};
    SignPage(w);
    TaskPage(w);
    ShopPage(w);
    PassPage(w);
    return w;
}

}  // namespace wendle::returning
