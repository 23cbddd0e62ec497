// One enemy battle of the enemy play.
#include "battle/campaign/ui/attack/UIAttackEnemyItem.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/BossListRows.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAttackEnemyItem;
using widget_show::SetText;

// `_awardItem` and `_awardList` are also set by name in the enemy dialog's layout hints, so those
// strings have to stay the same on both sides.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAttackEnemyItem",
                      {MemberComponentRef<eng::Image, &T::_imgBg>("_imgBg", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtKillEnemy>("_txtKillEnemy", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnGoBattle>("_btnGoBattle", "Button"),
                       MemberObjectRef<&T::_awardItem>("_awardItem"), MemberObjectRef<&T::_awardList>("_awardList"),
                       MemberComponentRef<UICampaignBtnFightByEnergy, &T::_fightBtnItem>(
                           "_fightBtnItem", "UICampaignBtnFightByEnergy")});
}

// Evaluated during static initialisation, so the fields are shipped without any explicit call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The first entry as text; "0" for an empty list.
std::string FirstOf(const std::vector<int32_t>& values) { return std::to_string(values.empty() ? 0 : values.front()); }

}  // namespace

// Does nothing when run; a reference to it keeps this file, and so the initialiser of `kShipped`,
// in the linked program.
void UIAttackEnemyItem::RegisterClass() {}

void UIAttackEnemyItem::Awake() {
    // The button is optional: a layout may leave it out and rely on `_fightBtnItem`, which
    // `InitItem` wires to the same click method.
    if (_btnGoBattle) {
        _btnGoBattle->onClick.AddListener([this] { OnGoBattleClick(); });
    }
}

// Fills the row from one battle and keeps a share of it for the later click. A null battle changes
// nothing, so whatever the item showed before stays.
void UIAttackEnemyItem::InitItem(std::shared_ptr<const JCCampaignBattleData> row) {
    if (!row) {
        return;
    }
    // The extra data may be absent; the two sprites then get an empty name and the name text is
    // blank, while the scores, cost and rewards still come from the row itself.
    const JCCampaignBattleDataExtra* extra = row->extraData.get();
    ImageRefHelperExt::SetSpriteDynamic(_imgBg.get(), extra ? extra->bcakground : std::string(), kBgRoot);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), extra ? extra->icon : std::string(), kIconRoot);
    SetText(_txtName.get(), extra ? Localization::GetText(extra->name) : std::string());
    // Only the first entry is shown, in white after the label: `points` = [30, 5] shows 30, and an
    // empty list shows 0.
    SetText(_txtKillEnemy.get(),
            Localization::GetText("campaign_text_238") + "：<color=#ffffff>" + FirstOf(row->points) + "</color>");
    SetText(_txtScore.get(), Localization::GetText("campaign_text_239") + "：<color=#ffffff>" +
                                 FirstOf(row->personal_points) + "</color>");
    // The move empties `row`, so everything below has to read through `_curBattleData`. It stands
    // after the last use of `row`, and before the fight button gets a callback that depends on the
    // stored battle.
    _curBattleData = std::move(row);
    if (UICampaignBtnFightByEnergy* fight = _fightBtnItem.get()) {
        fight->SetInfo(
            _curBattleData->cost_strength, [this] { OnGoBattleClick(); }, Localization::GetText("campaign_text_61"));
    }
    UpdateList(_curBattleData->rewards_win);
}

void UIAttackEnemyItem::UpdateList(const std::vector<JCItemData>& rewards) {
    // Cells made by earlier calls go before the layout's samples. In the other order the sweep
    // could destroy cells that `_usingItems` still lists, and `ClearItem` would then work on
    // objects already gone.
    ClearItem();
    ClearDisplayItem();
    boss_rows::FillRewards(
        rewards, [this] { return boss_rows::Make(_awardItem.get(), _awardList.get(), _usingItems); },
        [](eng::SceneObject* row, const JCItemData& reward) { boss_rows::ShowReward(row, reward, true); });
}

void UIAttackEnemyItem::ClearItem() { boss_rows::Clear(_usingItems); }

void UIAttackEnemyItem::ClearDisplayItem() {
    // Only the shown placeholders go: the template is kept hidden for the copies.
    if (eng::SceneObject* container = _awardList.get()) {
        // Destruction waits until the walk is over, because removing a child shifts the indices of
        // those after it.
        std::vector<eng::SceneObject*> doomed;
        for (size_t i = 0; i < container->ChildCount(); ++i) {
            eng::SceneObject* child = container->GetChild(i);
            // The template is excluded by identity as well as by being hidden, so it survives even
            // when a layout leaves it active; without it no further cells could be copied.
            if (child != _awardItem.get() && child->ActiveSelf() && child->GetComponent<UIBPAwardItem>()) {
                doomed.push_back(child);
            }
        }
        for (eng::SceneObject* node : doomed) {
            eng::DestroyImmediate(node);
        }
    }
}

void UIAttackEnemyItem::OnGoBattleClick() {
    // No battle is stored until `InitItem` has run with a valid row, so an earlier click does
    // nothing.
    if (!_curBattleData) {
        return;
    }
    CEvent::ReqCampaignNormalBattle e;
    // The event's field takes a non-const pointer, hence the cast. It still shares ownership with
    // `_curBattleData`, and the data belongs to the shared config table, so handlers must only
    // read it.
    e.data = std::const_pointer_cast<JCCampaignBattleData>(_curBattleData);
    // The energy is not checked here: the enemy dialog's handler does that and then requests the
    // battle.
    CEventManager::FireEvent(EventSender(), e);
}

}  // namespace wendle
