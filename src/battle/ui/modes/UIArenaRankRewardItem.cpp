// The arena ranking row: its layout fields, its rank text, medal and colour, and its rewards.
#include "battle/ui/modes/UIArenaRankRewardItem.h"

#include <array>
#include <string>
#include <utility>

#include "app/ports/RankMgrPort.h"
#include "battle/ui/modes/UIArenaCellFields.h"
#include "battle/ui/modes/UIArenaLogDialog.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Draws one arena ranking row from a player record. A fill call stores the record and, when it is
// another object than the one held, redraws the labels, the medal and the reward icons. The reward
// row is looked up by the current arena group and the player's displayed rank, and each of its
// rewards becomes a clone of the icon template under the reward layout. The clones are tracked in
// a list, so that the next redraw can remove them first.
constexpr const char* kMedalRoot = "Assets/ArtResources/Textures/Atlas/Hall/";
// Indexed by displayed rank minus one: rank 1 is red, rank 2 yellow, rank 3 green.
constexpr std::array<eng::Color, 3> kTopColours{eng::Color{1, 0, 0, 1}, eng::Color{1, 235 / 255.0f, 4 / 255.0f, 1},
                                                eng::Color{0, 1, 0, 1}};
constexpr eng::Color kWhite{1, 1, 1, 1};

void RegisterType(eng::UiTypeTable& table) {
    using T = UIArenaRankRewardItem;
    // Pairs each layout field name with the member it fills. `_goRewardLayout` points to a scene
    // object rather than a component, so it has its own getter and setter.
    std::vector<eng::UiField> fields = {
        arena_cell::Ref<T, eng::Text>("_txtRank", "Text", &T::_txtRank),
        arena_cell::Ref<T, eng::Text>("_txtPlayerName", "Text", &T::_txtPlayerName),
        arena_cell::Ref<T, eng::Image>("_imgTop", "Image", &T::_imgTop),
        eng::fields::ObjectRef<T>(
            "_goRewardLayout", [](const T& t) { return t._goRewardLayout.get(); },
            [](T& t, eng::SceneObject* o) { t._goRewardLayout = o; }),
        arena_cell::Ref<T, UICommonRewardIcon>("_imgIcon", "UICommonRewardIcon", &T::_imgIcon)};
    table.Register<T>("UIArenaRankRewardItem", std::move(fields));
}

// The value is never read; its initialiser runs during static initialisation to hand
// `RegisterType` to the type table.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

int32_t CurrentGroup() {
    // The cast gives null when the port holds no `RankMgr`; the battle zone arena's group is then
    // used.
    const auto* ranks = dynamic_cast<const RankMgr*>(RankMgrPort::Current().get());
    return UIArenaLogDialog::ArenaGroupOf(
        static_cast<int32_t>(ranks ? ranks->ArenaRankType() : ERankType::RANK_TYPE_BATTLE_ZONE_ARENA));
}

}  // namespace

// An empty value leaves the row as it was, index included. Records are compared by pointer, so the
// index is updated even when the content is not redrawn.
void UIArenaRankRewardItem::SetFillParam(const AnyRef& value, int32_t index) {
    if (!value) {
        return;
    }
    _idx = index;
    std::shared_ptr<CJsonPlayerBase> player = value.Shared<CJsonPlayerBase>();
    if (player != _player) {
        _player = std::move(player);
        RefreshContent();
    }
}

// Destroys each icon's whole game object, not just the component, and then drops the references.
void UIArenaRankRewardItem::ClearList() {
    for (const eng::Ref<UICommonRewardIcon>& icon : _rewardsList) {
        if (icon) {
            eng::Destroy(&icon->GameObject());
        }
    }
    _rewardsList.clear();
}

// Only lets go of the references; it does not destroy the icons itself.
void UIArenaRankRewardItem::OnDestroy() { _rewardsList.clear(); }

void UIArenaRankRewardItem::RefreshContent() {
    ClearList();
    if (!_player) {
        return;
    }
    // The record counts ranks from 0, the display from 1: a stored 0 is shown as 1 and uses the
    // medal "rank_1".
    const int32_t r = _player->rank + 1;
    widget_show::SetText(_txtRank.get(), std::to_string(r));
    widget_show::SetText(_txtPlayerName.get(), _player->name);
    if (r >= 1 && r <= 3) {
        widget_show::SetShown(_imgTop.get(), true);
        ImageRefHelperExt::SetSpriteDynamic(_imgTop.get(), "rank_" + std::to_string(r), kMedalRoot, false);
        if (eng::Text* t = _txtRank.get()) {
            t->SetColor(kTopColours[static_cast<size_t>(r - 1)]);
        }
    } else {
        // The row may have shown a top three player before, so the colour and the medal must both
        // be put back.
        if (eng::Text* t = _txtRank.get()) {
            t->SetColor(kWhite);
        }
        widget_show::SetShown(_imgTop.get(), false);
    }
    const JCRankRewardData* row = RankRewardMgr::Instance()->GetGroupConfig(CurrentGroup(), r);
    if (row && _imgIcon && _goRewardLayout) {
        for (const JCItemData& reward : row->rewards) {
            UICommonRewardIcon* icon = eng::Instantiate(*_imgIcon, &_goRewardLayout->transform());
            if (!icon) {
                continue;
            }
            // A clone takes over the template's active state, so it is switched on explicitly.
            icon->GameObject().SetActive(true);
            icon->SetReward(reward, false, false);
            _rewardsList.emplace_back(icon);
        }
    }
    // A range row without its reward row keeps its first rank as the text.
    if (r >= 51 && row && row->rank.size() >= 2) {
        // Replaces the single number written above. For a row whose `rank` holds 51 and 100, every
        // player in it reads "51 - 100".
        widget_show::SetText(_txtRank.get(), text::Format("{0} - {1}", row->rank[0], row->rank[1]));
    }
}

}  // namespace wendle
