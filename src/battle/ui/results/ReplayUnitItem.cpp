// One cell of the replay end screen.
#include "battle/ui/results/ReplayUnitItem.h"

#include <algorithm>
#include <string>

#include "battle/session/BattleMgr.h"
#include "battle/world/BattleCreateInfo.h"
#include "config/items/JCItemData.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills one cell from a UnitPlaceData entry and the player record of its side. A positive
// heroInstanceId selects the hero path, which looks the level up in the player's heroes; otherwise
// the entry is a unit and its own count is printed. Both paths then share the losses text and the
// portrait, whose sprite name and folder come from Util by type and config id. The type is made
// known to the UI type table through a static initializer.
void RegisterType(eng::UiTypeTable& table) {
    using T = ReplayUnitItem;
    table.Register<T>("ReplayUnitItem", {eng::fields::MemberComponentRef<eng::Text, &T::txtLv>("txtLv", "Text"),
                                         eng::fields::MemberComponentRef<eng::Text, &T::txtDead>("txtDead", "Text"),
                                         eng::fields::MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
                                         eng::fields::MemberComponentRef<UICommonBreakLv, &T::_imgBreak>(
                                             "_imgBreak", "UICommonBreakLv")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

void SetText(eng::Text* label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void ReplayUnitItem::Init(const UnitPlaceData& data, const battle::PlayerInfo& info) {
    const bool hero = data.heroInstanceId > 0;
    if (hero) {
        // Level 1 stands when the side has no player record or no hero of this type.
        int32_t level = 1;
        if (const CJsonPlayer* player = info.PlayerData.get()) {
            for (const auto& [id, record] : player->hero) {
                // Matches on hero type, not on heroInstanceId, and the first match ends the
                // search.
                if (record && record->hero_type == data.cfgId) {
                    level = record->level;
                    break;
                }
            }
        }
        // The text is capped while the badge gets the real level: level 230 prints "Lv.200" and
        // calls SetLevel(230, 11), whereas level 200 passes 0.
        SetText(txtLv.get(), "Lv." + std::to_string(std::min(level, kMaxShownLevel)));
        if (UICommonBreakLv* badge = _imgBreak.get()) {
            badge->SetLevel(level, level > kMaxShownLevel ? 11 : 0);
        }
    } else {
        widget_show::SetShown(_imgBreak.get(), false);
        SetText(txtLv.get(), "X." + std::to_string(data.count));
    }
    SetText(txtDead.get(), "X" + std::to_string(data.placed));
    const auto type = static_cast<int32_t>(hero ? EType::TYPE_HERO : EType::TYPE_UNIT);
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), Util::GetPaintNameFromType(type, data.cfgId),
                                        Util::GetPathRootFromType(type, data.cfgId));
}

}  // namespace wendle
