// The hero arena's opponent row.
#include "heroes/ui/arena/UIHeroBattlePlayerItem.h"

#include <string>
#include <utility>

#include "config/tables/JCShop.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankRewardMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Draws one arena opponent and reports presses on its hero icon by position. Show stores the
// player and the position, SetSelect compares that position with the selected one, and OnClick
// passes it to the action. That action lives in one global slot shared by all rows, so whoever
// sets it receives the presses of every row until it is replaced or emptied.
struct PlayerItemShared {
    UIHeroBattlePlayerItem::Action clickAction;  ///< `ClickAction`
};

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroBattlePlayerItem;
    table.Register<T>(
        "UIHeroBattlePlayerItem",
        {MemberComponentRef<UIHeroBagItem, &T::_goHeroIcon>("_goHeroIcon", "UIHeroBagItem"),
         MemberObjectRef<&T::_goSelect>("_goSelect"), MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"),
         MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text")});
}

}  // namespace

void UIHeroBattlePlayerItem::RegisterClass() {
    // The row's _goHeroIcon field refers to this type, so it is registered along with the row.
    UIHeroBagItem::RegisterClass();
    eng::UiTypeTable::Ship(&RegisterFields);
}

// Returns the slot itself by reference, so callers assign to it to install or clear the handler.
UIHeroBattlePlayerItem::Action& UIHeroBattlePlayerItem::ClickAction() {
    return eng::Global<PlayerItemShared>().clickAction;
}

void UIHeroBattlePlayerItem::Awake() {
    // The tier picture is not among the registered fields and is found by name; without it the
    // member stays unset and Show skips the tier.
    if (eng::SceneObject* tier = GameObject().FindChild("imgIconTier")) {
        _imgIconTier = tier->GetComponent<eng::Image>();
    }
    if (_goHeroIcon) {
        _goHeroIcon->SetClickCallBack([this] { OnClick(); });
    }
}

void UIHeroBattlePlayerItem::Show(std::shared_ptr<CJsonPlayerBattle> player, int32_t index) {
    _showPlayer = std::move(player);
    _index = index;
    // A null player still replaces the stored player and position, but the icon and texts drawn
    // before stay.
    if (!_showPlayer) {
        return;
    }
    const CJsonPlayerBattle& p = *_showPlayer;
    if (_goHeroIcon) {
        // A record with picture 0 falls back to the default hero.
        const int32_t pic = p.hero_pic != 0 ? p.hero_pic : kDefaultHeroPic;
        _goHeroIcon->Show(HeroMgr::Instance()->GetHeroDataWithCfgID(pic));
    }
    widget_show::SetText(_txtRank.get(), std::to_string(p.score));
    widget_show::SetText(_txtName.get(), p.name);
    if (_imgIconTier) {
        // A score without a tier row shows no tier icon.
        const JCRankRewardData* row = RankRewardMgr::Instance()->GetGroupConfig(kTierGroup, p.score);
        // All three parts are needed before the icon name may be read below; otherwise the picture
        // is hidden, which also clears one left from an earlier player.
        const bool tier = row && row->extraData && !row->extraData->icon.empty();
        widget_show::SetShown(_imgIconTier.get(), tier);
        if (tier) {
            ImageRefHelperExt::SetSpriteDynamic(_imgIconTier.get(), row->extraData->icon, kTierRoot);
        }
    }
}

void UIHeroBattlePlayerItem::SetSelect(int32_t index) { widget_show::SetShown(_goSelect.get(), index == _index); }

void UIHeroBattlePlayerItem::OnClick() {
    // An empty action, as after the arena screen is disabled, makes the press do nothing.
    if (const Action& action = ClickAction()) {
        action(_index);
    }
}

}  // namespace wendle
