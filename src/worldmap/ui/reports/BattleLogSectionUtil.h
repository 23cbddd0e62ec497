// The report screens' shared helpers: a child's rectangle, a section's record argument, a bound cell list and
// a grouped count.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/reports/SlgReportSections.h"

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

/// Binds a section's content and template and hides the template.
inline void BindList(UILink* link, const char* content, eng::Ref<eng::RectTransform>& goContent,
                     eng::Ref<eng::SceneObject>& goTemp) {
    if (!link) {
        return;
    }
    goContent = RectOf(link->Get(content));
    goTemp = link->Get("goTemp");
    widget_show::SetShown(goTemp.get(), false);
}

/// A count with thousands separators.
inline std::string N0(int64_t v) { return text::Format("{0:N0}", v); }

}  // namespace wendle::battle_log_section_util
