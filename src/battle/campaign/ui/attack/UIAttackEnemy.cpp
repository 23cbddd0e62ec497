// The enemy play's dialog.
#include "battle/campaign/ui/attack/UIAttackEnemy.h"

#include <memory>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/attack/UIAttackEnemyItem.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// The play's number, used both to ask whether the play is active and to look up its battle group;
// the two calls have to agree.
constexpr int32_t kEnemyPlay = static_cast<int32_t>(EBattleGroupType::CampaignPVE);

void ShowError(const char* text) {
    DialogsPort::Current()->ShowMessage(text, static_cast<int32_t>(EMessageTipsStyle::ERROR));
}

// The template sits at the dialog's root, outside "svfEnemy/goContent", so emptying the content
// does not reach it.
constexpr const char* kRow = "goItem";        ///< the enemies' row template
constexpr const char* kEnemies = "svfEnemy";  ///< the enemies' list

/// The enemies' list's content, where the rows go.
std::string Content() { return std::string(kEnemies) + "/goContent"; }

}  // namespace

// The dialog's widgets: the stage banner, title, description, the row template, the rows' content and the close
// button.
const BindTable<UIAttackEnemy>& UIAttackEnemy::Bindings() {
    // Built on the first call and shared by later ones; `LayoutHints` does the same.
    static const BindTable<UIAttackEnemy> table = [] {
        using U = UIAttackEnemy;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Part("goStageInfo", &U::_goStageInfo),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIAttackEnemyItem"}, &U::_goItem),
            Bind::Widget(eng::WidgetRow{Content(), K::Go, {}}, &U::_goContent),
            Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the row template is saved hidden with its hidden award cell, and the enemies' rows
// stand one below the other in a list that clips and scrolls them.
const LayoutHintTable& UIAttackEnemy::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string row = kRow;
        const std::string awards = row + "/goAwards";
        const std::string cellPath = awards + "/goCell";
        eng::WidgetRow item = HiddenHint(row);
        // These paths run from the dialog's root ("goItem/goAwards/goCell"), and the keys are the
        // field names that `UIAttackEnemyItem` registers.
        item.values = {{"_awardItem", V::String(cellPath)}, {"_awardList", V::String(awards)}};
        eng::WidgetRow cell{cellPath, K::Registered, "UIBPAwardItem"};
        cell.inactive = true;
        return LayoutHintTable{
            std::move(item),
            eng::WidgetRow{awards, K::Go, {}},
            std::move(cell),
            eng::WidgetRow{kEnemies, K::Svf, {}},
            HintWithParts(Content(), {"VerticalLayoutGroup"}),
        };
    }();
    return hints;
}

void UIAttackEnemy::RegisterClass() {
    RegisterBoundWithHints<UIAttackEnemy, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAttackEnemy::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Drops handlers left from an earlier showing, so that one click on a row cannot start the
    // battle request twice.
    CEventManager::UnregEventHandler(this);
    // The rows do not know this dialog: a click on one fires this event, and the handler passes
    // its battle on. The lambda holds `this`, which is why `OnUIDisable` has to unregister it.
    RegEventHandler<CEvent::ReqCampaignNormalBattle>(
        [this](const EventSender&, const CEvent::ReqCampaignNormalBattle& e) {
            // An event without a battle is ignored, since the handler below takes a reference.
            if (e.data) {
                OnReqCampaignNormalBattle(*e.data);
            }
        });
    // Comes last because it may call `Close`; nothing in this method touches the dialog
    // afterwards.
    RefreshUI();
}

void UIAttackEnemy::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

// Checks run from the campaign to its play to the play's group, each relying on the one before.
// The first that fails shows its message, closes the dialog and returns, so the header and rows
// are not touched with partial data.
void UIAttackEnemy::RefreshUI() {
    const std::shared_ptr<CampaignData> campaign = CampaignMgr::Instance()->GetCurCampaignData();
    if (!campaign) {
        ShowError("数据异常，无法获取战役数");
        Close();
        return;
    }
    if (!campaign->IsPlayActive(kEnemyPlay)) {
        ShowError("数据异常，该阶段中不存在普通战役玩法");
        Close();
        return;
    }
    const int32_t group = campaign->GetPlayGroup(kEnemyPlay);
    // -1 is the answer for a play without a group; it must not go on to the battle lookup below.
    if (group == -1) {
        ShowError("数据异常，获取战役普通战斗的group失败");
        Close();
        return;
    }
    if (UICampaignStageInfo* info = _goStageInfo.get()) {
        info->Show(campaign->ID);
    }
    widget_show::SetText(_txtDesc.get(), Localization::GetText("campaign_text_55"));
    UpdateBattleList(CampaignMgr::Instance()->GetCampaignBattleConfigsByGroup(group));
}

// Rebuilds the list in three steps: destroy the rows made by the last call, destroy sample rows
// that the layout placed in the content, then make one copy of the template per battle in the
// given order.
void UIAttackEnemy::UpdateBattleList(const std::vector<const JCCampaignBattleData*>& rows) {
    for (auto it = _attackEnemyList.rbegin(); it != _attackEnemyList.rend(); ++it) {
        // A reference may already be empty if its row was destroyed elsewhere; such entries are
        // skipped.
        if (UIAttackEnemyItem* item = it->get()) {
            eng::DestroyImmediate(&item->GameObject());
        }
    }
    _attackEnemyList.clear();
    if (eng::SceneObject* content = _goContent.get()) {
        // Collected first and destroyed afterwards: removing children during the index walk could
        // skip some. With children A and B, destroying A at index 0 would move B to 0 while the
        // walk goes on to 1.
        std::vector<eng::SceneObject*> doomed;
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            eng::SceneObject* child = content->GetChild(i);
            // Only active children with the row component count as samples, so hidden objects and
            // other decoration in the content stay.
            if (child->ActiveSelf() && child->GetComponent<UIAttackEnemyItem>()) {
                doomed.push_back(child);
            }
        }
        for (eng::SceneObject* node : doomed) {
            eng::DestroyImmediate(node);
        }
    }
    // Checked after the clearing, so a layout without template or content ends up with no old rows
    // rather than stale ones.
    if (!_goItem || !_goContent) {
        return;
    }
    const auto table = JCManager::Instance()->GetConfig<JCCampaignBattle>();
    for (const JCCampaignBattleData* row : rows) {
        eng::SceneObject* made = eng::Instantiate(*_goItem, &_goContent->transform());
        auto* item = made ? made->GetComponent<UIAttackEnemyItem>() : nullptr;
        if (!item) {
            continue;
        }
        made->SetActive(true);
        // The pointer aims at the single row but shares ownership of the whole config table, so
        // the battle data stays valid for as long as the item keeps it. A plain `shared_ptr` to
        // `row` would try to delete memory that the table owns.
        item->InitItem(std::shared_ptr<const JCCampaignBattleData>(table, row));
        _attackEnemyList.emplace_back(item);
    }
}

void UIAttackEnemy::OnReqCampaignNormalBattle(const JCCampaignBattleData& row) {
    const std::shared_ptr<CampaignData> campaign = CampaignMgr::Instance()->GetCurCampaignData();
    // The campaign is fetched again at click time, so the check uses the energy of that moment.
    // Energy equal to the cost is enough: with a cost of 10, 10 starts the battle and 9 shows the
    // message. Having no current campaign gives the same message, and testing it first keeps
    // `Energy` from being called on null.
    if (!campaign || campaign->Energy() < row.cost_strength) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("campaign_text_183"),
                                            static_cast<int32_t>(EMessageTipsStyle::IDLE));
        return;
    }
    // The row's own `mode` picks the battle group type here, not `kEnemyPlay`.
    BattleMgr::Instance()->ReqEnterBattle(row.id, static_cast<EBattleGroupType>(row.mode), false, std::string(), 0, 0);
}

}  // namespace wendle
