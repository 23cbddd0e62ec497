// The troops-by-type item of the reports and its type cells.
#include "worldmap/ui/reports/UISLGBattleLogUnitItem.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

eng::UiField TypeItemsField() {
    using T = UISLGBattleLogUnitItem;
    eng::UiField f;
    f.name = "_allUnitTypeItems";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        self->_allUnitTypeItems.clear();
        for (const eng::UiRef& r : refs) {
            self->_allUnitTypeItems.emplace_back(r.object ? r.object->GetComponent<UISLGBattleLogUnitTypeItem>()
                                                          : nullptr);
        }
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const auto& cell : self->_allUnitTypeItems) {
                items.push_back(cell ? eng::LayoutValue::String(cell->GameObject().name()) : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->_allUnitTypeItems.clear();
            for (const auto& cell : a->_allUnitTypeItems) {
                b->_allUnitTypeItems.emplace_back(map.Map(cell.get()));
            }
        }
    };
    return f;
}

void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using C = UISLGBattleLogUnitTypeItem;
    table.Register<C>("UISLGBattleLogUnitTypeItem",
                      {MemberComponentRef<eng::Image, &C::_unitIcon>("_unitIcon", "Image"),
                       MemberComponentRef<eng::Text, &C::_txtLevel>("_txtLevel", "Text"),
                       MemberComponentRef<eng::Text, &C::_txtNum>("_txtNum", "Text")});
    table.Register<UISLGBattleLogUnitItem>("UISLGBattleLogUnitItem", {TypeItemsField()});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

std::string UISLGBattleLogUnitTypeItem::LevelText(float level) {
    // The default rounding mode rounds halves to even, as the level line asks.
    const double rounded = std::nearbyint(static_cast<double>(level) * 100.0) / 100.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::isfinite(rounded) ? rounded : 0.0);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return "Lv." + text;
}

void UISLGBattleLogUnitTypeItem::Show(ESlgUnitType type, float count, float level) {
    const auto cfg =
        SlgUnitMgr::Instance()->GetUnitConfig(static_cast<int32_t>(type), static_cast<int32_t>(std::floor(level)));
    if (cfg) {
        ImageRefHelperExt::SetSpriteDynamic(_unitIcon.get(), "LG_SLD_NAME_" + std::to_string(cfg->id), kIconRoot);
    }
    widget_show::SetText(_txtLevel.get(), LevelText(level));
    const double whole = std::isfinite(count) ? std::trunc(static_cast<double>(count)) : 0.0;
    widget_show::SetText(_txtNum.get(), Util::NumberShort(static_cast<int64_t>(whole)));
}

void UISLGBattleLogUnitItem::Show(const std::map<ESlgUnitType, std::vector<float>>& showData) {
    for (const auto& cell : _allUnitTypeItems) {
        widget_show::SetShown(cell.get(), false);
    }
    size_t next = 0;
    for (const auto& [type, values] : showData) {
        if (values.size() < 2 || !(values[0] > 0) || !(values[1] > 0)) {
            continue;
        }
        if (next >= _allUnitTypeItems.size()) {
            break;
        }
        UISLGBattleLogUnitTypeItem* cell = _allUnitTypeItems[next++].get();
        if (cell) {
            cell->GameObject().SetActive(true);
            cell->Show(type, values[0], values[1]);
        }
    }
}

}  // namespace wendle
