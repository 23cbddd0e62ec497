// One lost-unit cell of a battle report row: its layout fields and its fill from the item.
#include "player/ui/mail/UILogsItemUnit.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UILogsItemUnit;

// Fills one lost-unit cell from an item record. SetConfig keeps its own copy of the item and then
// calls UpdateUI, which draws picture, text and badge from that copy alone. The field table here
// ties each layout name to a member, so a name changed on one side has to change on the other.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UILogsItemUnit",
                      {
                          MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                          MemberComponentRef<eng::Image, &T::_imgUnit>("_imgUnit", "Image"),
                          MemberComponentRef<UICommonBreakLv, &T::_imgBreak>("_imgBreak", "UICommonBreakLv"),
                      });
}

// Runs during static initialisation to hand over the field table; nothing reads the flag itself,
// hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The badge's star count that lets it show the level above 200.
constexpr int kBreakStars = 11;

}  // namespace

void UILogsItemUnit::SetConfig(const JCItemData& item) {
    _config = item;
    UpdateUI();
}

void UILogsItemUnit::UpdateUI() {
    ImageRefHelperExt::SetSpriteFromReward(_imgUnit.get(), _config);
    if (_config.BigType() == EType::TYPE_HERO) {
        const int32_t level = _config.lev;
        // Level 200 gives "Lv.200" with 0 stars; level 215 also gives "Lv.200", but the badge gets
        // 215 and 11 stars.
        widget_show::SetText(_txtCount.get(), "Lv." + std::to_string(std::min(level, kMaxShownLevel)));
        if (UICommonBreakLv* badge = _imgBreak.get()) {
            badge->SetLevel(level, level > kMaxShownLevel ? kBreakStars : 0);
        }
        return;
    }
    widget_show::SetText(_txtCount.get(), std::to_string(_config.number));
    // Cells are refilled, so a badge left from a hero has to be hidden here.
    widget_show::SetShown(_imgBreak, false);
}

}  // namespace wendle
