// The count badge of a main-screen button.
#include "ui/shared/UIHallMainRedItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Shows a count on a badge and hides the whole badge object when the count is 0 or less.
void RegisterType(eng::UiTypeTable& table) { table.Register<UIHallMainRedItem>("UIHallMainRedItem", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIHallMainRedItem::SetRedCnt(int32_t cnt) {
    _cnt = cnt;
    const bool show = cnt > 0;
    // For 0 or less the old number stays in the text, unseen because the object is hidden; a
    // positive count is written before the badge appears.
    if (show) {
        if (eng::Text* txt = GameObject().GetComponentInChildren<eng::Text>(true)) {
            txt->SetText(std::to_string(cnt));
        }
    }
    GameObject().SetActive(show);
}

}  // namespace wendle
