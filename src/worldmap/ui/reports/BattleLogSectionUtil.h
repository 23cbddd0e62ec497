// The report screens' shared helpers: a child's rectangle, a section's record argument, a list section's rows, a
// grouped count, a hero card's portrait and stars, and a text key with an id.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/reports/SlgReportSections.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle::battle_log_section_util {

inline eng::RectTransform* RectOf(eng::SceneObject* o) {
    return o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr;
}

/// `args[i]` as a record of class `R`, or null when it is absent or of another class.
template <class R>
std::shared_ptr<R> Arg(const std::vector<std::any>& args, size_t i) {
    if (i >= args.size()) {
        return nullptr;
    }
    if (const auto* base = std::any_cast<std::shared_ptr<SlgBattleLogItemBaseData>>(&args[i])) {
        return std::dynamic_pointer_cast<R>(*base);
    }
    if (const auto* own = std::any_cast<std::shared_ptr<R>>(&args[i])) {
        return *own;
    }
    return nullptr;
}

/// A list section's rows: the cells' parent `content` filling `goContent`, then `temp`, the cell template's rows (the
/// template itself first, saved hidden), the template filling `goTemp`.
template <class U>
BindTable<U> ListRows(const std::string& content, eng::Ref<eng::RectTransform> U::*goContent,
                      std::vector<eng::WidgetRow> temp, eng::Ref<eng::SceneObject> U::*goTemp) {
    temp.front().inactive = true;
    const std::string path = temp.front().name;
    BindTable<U> table{Bind::Object(content, goContent)};
    Append(table, Bind::PartRows(std::move(temp), path, goTemp));
    return table;
}

/// A list section's bindings, for a section whose layout hints lay its cell template out: the cells' parent `content`
/// filling `goContent`, then the cell template `temp`, a widget of the registered type `type`, filling `goTemp`.
template <class U>
BindTable<U> ListBindings(const std::string& content, eng::Ref<eng::RectTransform> U::*goContent,
                          const std::string& temp, std::string type, eng::Ref<eng::SceneObject> U::*goTemp) {
    return BindTable<U>{Bind::Object(content, goContent),
                        Bind::Widget(eng::WidgetRow{temp, eng::WidgetKind::Registered, std::move(type)}, goTemp)};
}

/// A count with thousands separators.
inline std::string N0(int64_t v) { return text::Format("{0:N0}", v); }

/// A hero card's portrait of hero type `heroType` in `icon`, the class badge from the hero table (sprites below
/// `typeRoot`) in `classBadge` when the type has a row with one, and "Lv.N" with `level` held to 1 … 200.
void ShowHeroPortrait(eng::Image* icon, eng::Image* classBadge, eng::Text* levelText, int32_t heroType, int32_t level,
                      const char* typeRoot);
/// Shows the first `shown` of a card's stars and hides the rest: `stars` starts with the template star `first` and
/// grows by copies of it beside it until it holds `shown`. Without a template nothing is copied.
void ShowHeroStars(eng::SceneObject* first, std::vector<eng::Ref<eng::SceneObject>>& stars, int32_t shown);
/// `format` with its "{0}" replaced by `id`, e.g. "skill_{0}_name".
[[nodiscard]] std::string WithId(const char* format, int32_t id);

}  // namespace wendle::battle_log_section_util
