// One row of the labour-day ranking: its layout fields and its two ways of drawing.
#include "activities/ui/events/labour_day/UILaborDayRankItem.h"

#include <string>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/StringUtil.h"

namespace wendle {
namespace {

// Draws one ranking row, either from a player record or, when the local player has none in the
// list, from that player's own name and score. List rows arrive through SetFillParam, which
// redraws when the record object changes, while the own row uses SetPlayer or SetPlayerEmpty.
// Reward icons are recycled: ClearRewards hides them and keeps them as spares, TakeIcon hands them
// out again, and ShowRewards leaves them alone if they already match. The field table registered
// here ties the layout's names to the members that all of this draws into.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using I = UILaborDayRankItem;
    table.Register<I>("UILaborDayRankItem",
                      {MemberComponentRef<eng::Text, &I::_txtRank>("_txtRank", "Text"),
                       MemberComponentRef<eng::Text, &I::_txtPlayerName>("_txtPlayerName", "Text"),
                       MemberComponentRef<eng::Text, &I::_txtPoint>("_txtPoint", "Text"),
                       MemberComponentRef<eng::Image, &I::_imgTop>("_imgTop", "Image"),
                       MemberObjectRef<&I::_goRewardLayout>("_goRewardLayout"),
                       MemberComponentRef<UIPropItem, &I::_rewardIcon>("_rewardIcon", "UIPropItem"),
                       MemberComponentRef<eng::Text, &I::_txtCond>("_txtCond", "Text"),
                       MemberComponentRef<eng::Text, &I::_txtEmptyRank>("_txtEmptyRank", "Text")});
}

// The value is always true; what matters is the side effect, which hands RegisterFields to the
// type table during static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

// Indexed by the displayed rank minus one: red for 1, yellow for 2, green for 3.
constexpr eng::Color kTopColours[] = {{1, 0, 0, 1}, {1, 235.0F / 255.0F, 4.0F / 255.0F, 1}, {0, 1, 0, 1}};
constexpr eng::Color kWhite{1, 1, 1, 1};

}  // namespace

bool UILaborDayRankItem::Shipped() { return kShipped; }

// The reward icon in the layout serves only as a template, so it stays hidden and ShowRewards
// activates each copy itself.
void UILaborDayRankItem::Awake() { SetShown(_rewardIcon.get(), false); }

void UILaborDayRankItem::SetFillParam(const AnyRef& param, int32_t index) {
    // A null parameter leaves the row as it was.
    std::shared_ptr<CJsonPlayerBase> player = param.Shared<CJsonPlayerBase>();
    if (!player) {
        return;
    }
    _idx = index;
    // Compares the objects, not their contents. Refilling with the same record costs nothing, but
    // a record changed in place is not redrawn this way; SetPlayer does that.
    if (player != _player) {
        _player = std::move(player);
        RefreshContent();
    }
}

void UILaborDayRankItem::SetPlayer(std::shared_ptr<CJsonPlayerBase> player) {
    _player = std::move(player);
    RefreshContent();
}

// Icons are hidden and kept rather than destroyed. Both lists are emptied together because
// ShowsRewards compares them index by index.
void UILaborDayRankItem::ClearRewards() {
    for (const eng::Ref<UIPropItem>& icon : _rewardsList) {
        if (UIPropItem* p = icon.get()) {
            p->GameObject().SetActive(false);
            spareIcons_.push_back(icon);
        }
    }
    _rewardsList.clear();
    shownRewards_.clear();
}

bool UILaborDayRankItem::ShowsRewards(const std::vector<JCItemData>& rewards) const {
    // If an icon could not be made, fewer are recorded than the config asks for, so the sizes
    // differ and the next call tries again.
    if (rewards.size() != shownRewards_.size() || rewards.size() != _rewardsList.size()) {
        return false;
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        const JCItemData& r = rewards[i];
        const ShownReward& s = shownRewards_[i];
        UIPropItem* icon = _rewardsList[i].get();
        // An icon that is gone or was hidden counts as a mismatch, even if its reward is the same.
        if (!icon || !icon->GameObject().ActiveSelf() || r.type != s.type || r.id != s.id || r.number != s.number ||
            r.quality != s.quality || r.lev != s.lev) {
            return false;
        }
    }
    return true;
}

void UILaborDayRankItem::ShowRewards(const std::vector<JCItemData>& rewards) {
    if (ShowsRewards(rewards)) {
        return;
    }
    // Done before the template check, so a row lacking its template or parent does not keep the
    // previous rank's rewards.
    ClearRewards();
    UIPropItem* tmpl = _rewardIcon.get();
    eng::SceneObject* parent = _goRewardLayout.get();
    if (!tmpl || !parent) {
        return;
    }
    for (const JCItemData& reward : rewards) {
        UIPropItem* icon = TakeIcon(tmpl, parent);
        if (!icon) {
            continue;
        }
        icon->GameObject().SetActive(true);
        // The reward belongs to the shared config row, so the icon is given a copy.
        JCItemData item = reward.Clone();
        icon->Show(item);
        _rewardsList.emplace_back(icon);
        shownRewards_.push_back({reward.type, reward.id, reward.number, reward.quality, reward.lev});
    }
}

// Drops spares whose object is gone and instantiates only when none is left: going from three
// rewards to five reuses three icons and makes two. Returns null if the copy fails, and
// ShowRewards then skips that reward.
UIPropItem* UILaborDayRankItem::TakeIcon(UIPropItem* tmpl, eng::SceneObject* parent) {
    // Oldest first, so the icons keep their order among the layout's children.
    while (!spareIcons_.empty()) {
        UIPropItem* icon = spareIcons_.front().get();
        spareIcons_.erase(spareIcons_.begin());
        if (icon) {
            return icon;
        }
    }
    eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &parent->transform());
    return copy ? copy->GetComponent<UIPropItem>() : nullptr;
}

void UILaborDayRankItem::RefreshContent() {
    if (!_player) {
        ClearRewards();
        return;
    }
    // The record's rank counts from zero, while the text, the medal and the reward lookup count
    // from one.
    const int32_t shown = _player->rank + 1;
    SetText(_txtRank.get(), std::to_string(shown));
    SetText(_txtPlayerName.get(), _player->name);
    SetText(_txtPoint.get(), std::to_string(_player->score));
    eng::Text* rank = _txtRank.get();
    // These bounds also keep the index into kTopColours within its three entries.
    if (shown >= 1 && shown <= 3) {
        SetShown(_imgTop.get(), true);
        // The medal it holds stays: setting a sprite hides the image until it has loaded anew.
        if (shownMedal_ != shown) {
            // Not reset when the medal is hidden, so a row going from rank 2 to 7 and back to 2
            // shows its sprite again without a reload.
            shownMedal_ = shown;
            ImageRefHelperExt::SetSpriteDynamic(_imgTop.get(), "rank_" + std::to_string(shown), kMedalRoot, false, 1);
        }
        if (rank) {
            rank->SetColor(kTopColours[shown - 1]);
        }
    } else {
        if (rank) {
            // Rows are reused, so a former top-three colour has to be undone.
            rank->SetColor(kWhite);
        }
        SetShown(_imgTop.get(), false);
    }
    const JCRankRewardData* row = RankRewardMgr::Instance()->GetGroupConfig(kRewardGroup, shown);
    if (row) {
        ShowRewards(row->rewards);
    } else {
        ClearRewards();
    }
    // A rank without a reward row keeps its number.
    if (shown >= kRangedFrom && row && row->rank.size() >= 2) {
        // Replaces the single number set above with the reward row's range: a row holding 11 and
        // 20 reads "11 - 20" for each rank it covers.
        SetText(_txtRank.get(), StringUtil::Format("{0} - {1}", row->rank[0], row->rank[1]));
    }
    // Undoes what SetPlayerEmpty turns on, since the own row can switch between the two ways of
    // drawing.
    SetShown(_txtCond.get(), false);
    SetShown(_txtEmptyRank.get(), false);
}

// With no record to read, the name and score come from the local player's info; the score is the
// variable named after kRewardGroup, not after rankType.
void UILaborDayRankItem::SetPlayerEmpty(int32_t rankType) {
    (void)rankType;
    ClearRewards();
    SetText(_txtRank.get(), "");
    SetShown(_imgTop.get(), false);
    const PlayerInfo& self = SelfPlayerInfo::Instance()->GetPlayerInfo();
    SetText(_txtPlayerName.get(), self.UserName());
    SetText(_txtPoint.get(), std::to_string(self.GetVarValue("arena_rank_" + std::to_string(kRewardGroup), 0)));
    SetShown(_txtCond.get(), true);
    SetShown(_txtEmptyRank.get(), true);
}

}  // namespace wendle
