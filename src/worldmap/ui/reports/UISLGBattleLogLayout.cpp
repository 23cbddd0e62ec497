// The report dialogs' widget tables: the detail panel, its section templates and the nested widget lists.
#include "worldmap/ui/reports/UISLGBattleLogLayout.h"

#include <utility>

namespace wendle {

eng::WidgetSpec UISLGBattleLogLayout::Linked(const std::string& path, std::vector<std::string> parts,
                                             const std::vector<std::string>& names, bool inactive) {
    using V = eng::LayoutValue;
    std::vector<V> links;
    for (const std::string& name : names) {
        const size_t slash = name.rfind('/');
        links.push_back(V::Record({{"name", V::String(slash == std::string::npos ? name : name.substr(slash + 1))},
                                   {"gamobject", V::Record({{"$ref", V::String(path + "/" + name)}})}}));
    }
    eng::WidgetSpec spec{path, eng::WidgetKind::Registered, "UILink", std::move(parts)};
    spec.inactive = inactive;
    spec.values = {{"links", V::List(std::move(links))}};
    return spec;
}

void UISLGBattleLogLayout::AddChildren(std::vector<eng::WidgetSpec>& w, const std::string& path,
                                       const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const size_t slash = name.rfind('/');
        w.push_back(
            {path + "/" + name, eng::WidgetKindOf(slash == std::string::npos ? name : name.substr(slash + 1)), ""});
    }
}

void UISLGBattleLogLayout::AddPanel(std::vector<eng::WidgetSpec>& w) {
    const std::string panel = "goLogInfo";
    w.push_back(Linked(panel, {"UISLGBattleLogPanel"}, {"goLogContent", "goPoolRoot", "goTempRoot"}));
    w.push_back({panel + "/goLogContent", eng::WidgetKind::Registered, "VerticalLayoutGroup"});
    eng::WidgetSpec pool{panel + "/goPoolRoot", eng::WidgetKind::Go, ""};
    pool.inactive = true;
    w.push_back(std::move(pool));
    eng::WidgetSpec temps{panel + "/goTempRoot", eng::WidgetKind::Go, ""};
    temps.inactive = true;
    w.push_back(std::move(temps));
}

}  // namespace wendle
