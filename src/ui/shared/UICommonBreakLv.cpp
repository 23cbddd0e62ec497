// The break-through level badge.
#include "ui/shared/UICommonBreakLv.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Registers the badge for layouts at start-up and switches its whole object on or off by level and
// stars.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UICommonBreakLv>("UICommonBreakLv"); });
    return true;
}();

}  // namespace

void UICommonBreakLv::SetLevel(int64_t lv, int star) {
    // Both limits must hold: level 205 with 11 stars shows 5, level 200 shows 0, and 10 stars hide
    // it at any level.
    if (lv < 200 || star < 11) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    if (eng::SceneObject* child = GameObject().FindChild("txtBreakLv")) {
        if (auto* t = child->GetComponent<eng::Text>()) {
            t->SetText(std::to_string(lv - 200));
        }
    }
}

}  // namespace wendle
