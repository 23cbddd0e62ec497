// The stage-group PvE dialog: opening, the limit, the rows, the selected stage and the battle.
#include "battle/ui/pve/UIPveNormal.h"

#include <optional>
#include <string>

#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/PveDayLimit.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/pve/PveContext.h"
#include "battle/world/BattleTypes.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "guide/FunctionData.h"
#include "guide/FunctionMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows the stages of one group and starts the battle for the player's current stage while the
// day's limit allows it. OnUIEnable reads the group and the feature, InitValues loads the player's
// stage, the day's count and the limit, ShowContent builds the rows, and ShowLevelsInfo fills in
// the details of the selection. The order matters, because the rows are made with the stage number
// from InitValues and the details depend on the selection in `levels_`. NoBattlesLeft decides both
// the greying of the battle button and whether a click on it is refused.
constexpr const char* kReward = "goPropItem";  ///< the reward icon template
// Shared by the binding and the hint, so the part that greys is put on the very button that is
// bound.
constexpr const char* kBattle = "btnBattle";   ///< the battle button

using Item = UIPvELevelsItem<GroupLevelsData>;

}  // namespace

// The dialog's widgets, each named once: the title, the list with its row template, the rewards, the day's count and
// the buttons.
const BindTable<UIPveNormal>& UIPveNormal::Bindings() {
    static const BindTable<UIPveNormal> table = [] {
        using K = eng::WidgetKind;
        using D = UIPveNormal;
        // The mask needs a click handler but no field to hold it, hence the null member pointer;
        // the cast gives that null its type.
        return BindTable<D>{
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * D::*>(nullptr),
                         &D::OnClickClose),
            Bind::Text("txtTitle", &D::_title),
            Bind::Widget(eng::WidgetRow{"goList", K::Registered, "ScrollViewEx"}, &D::_scrollView),
            Bind::Object("goRewardContent", &D::_rewardContent),
            Bind::Part(kReward, &D::_rewardTemp),
            Bind::Widget(eng::WidgetRow{"goTip", K::Txt, {}}, &D::_gotGetTip),
            Bind::OnClick("btnClose", &D::OnClickClose),
            Bind::Button(kBattle, &D::btnBattle_, &D::OnClickBattle),
            Bind::Widget(eng::WidgetRow{PveContext::kRowTemplate, K::Registered, "UILink"}, &D::_temp),
        };
    }();
    return table;
}

// How the widgets are laid out: the reward icon template saved hidden, and the battle button greyable.
const LayoutHintTable& UIPveNormal::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // Awake looks for this GrayGraphics part on the battle button. Without it `_grayGraphics`
        // stays empty and the button is never greyed, though OnClickBattle still refuses the
        // battle.
        LayoutHintTable t{HiddenHint(kReward), HintWithParts(kBattle, {"GrayGraphics"})};
        Append(t, PartHints(UIPvELevelsContent<GroupLevelsData>::Widgets(PveContext::kRowTemplate),
                            PveContext::kRowTemplate));
        return t;
    }();
    return hints;
}

void UIPveNormal::RegisterClass() {
    RegisterBoundWithHints<UIPveNormal, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIPveNormal::Awake() {
    CGameUI::Awake();
    // The button may be unbound; `_grayGraphics` then stays empty, which ShowLevelsInfo allows
    // for.
    if (eng::Button* battle = btnBattle_.get()) {
        _grayGraphics = battle->GameObject().GetComponent<GrayGraphics>();
    }
    // Set for the whole item type with this dialog as the key. The lambda captures a bare `this`,
    // so Dispose has to remove the action before the dialog goes away.
    Item::SetClickAction(this, [this](const std::shared_ptr<GroupLevelsData>& data, int32_t listIndex) {
        OnClickLevels(data, listIndex);
    });
    levels_._rewardContent = _rewardContent;
    levels_._rewardTemp = _rewardTemp;
    levels_.Attach(_scrollView.get(), _temp.get());
}

// Drops the click action before the base class tears the dialog down.
void UIPveNormal::Dispose(bool disposing) {
    Item::ClearClickAction(this);
    CGameUI::Dispose(disposing);
}

void UIPveNormal::OnUIEnable() {
    // The value is present only if `uicontext` is set, so `funcID` can be read below without
    // another check.
    const std::optional<int32_t> group =
        uicontext ? PveContext::Group(uicontext->customContex, "UIPveNormal") : std::nullopt;
    if (!group) {
        return;
    }
    _showgroupID = *group;
    _funcID = uicontext->funcID;
    // Each opening starts without the earlier selection, which belonged to the levels built last
    // time.
    levels_.ClearSelect();
    // The feature may be unknown; the title is then empty and InitValues gets null, which it
    // accepts.
    FunctionData* funcData = FunctionMgr::Instance()->GetFunctionData(_funcID);
    widget_show::SetText(_title, funcData ? funcData->name() : std::string());
    InitValues(funcData);
    ShowContent();
    ShowLevelsInfo();
}

void UIPveNormal::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIPveNormal::InitValues(FunctionData* funcData) {
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // The variable names are built from the group: group 3 reads "pve_lev_3_0" for the stage and
    // "arena_times_3" for the battles done. The second arguments, 1 and 0, equal the initial
    // values of the two fields.
    _curLevels = player.GetVarValue("pve_lev_" + std::to_string(_showgroupID) + "_0", 1);
    _dayCompleteTimes = player.GetVarValue("arena_times_" + std::to_string(_showgroupID), 0);
    // Without a feature the limit is read from an empty text rather than skipped, so both limit
    // fields are overwritten on each call and keep nothing from an earlier feature.
    const PveDayLimit limit = PveDayLimit::Read(funcData ? funcData->param() : std::string());
    _levelsLimit = limit.levelsLimit;
    _limitType = limit.limitType;
}

void UIPveNormal::ShowContent() {
    BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
    stages_.clear();
    // The vector walked here is a temporary that ends with the loop, so each level gets its own
    // shared copy of its stage instead of a pointer into the vector.
    for (const PVEStageData& stage : pve ? pve->GetPVEConfig(_showgroupID) : std::vector<PVEStageData>{}) {
        stages_.push_back(std::make_shared<GroupLevelsData>(std::make_shared<const PVEStageData>(stage), _curLevels));
    }
    // Only logs and goes on, so the list is still built and refreshed with no rows.
    if (stages_.empty()) {
        // Nothing to select: an empty list, no battle.
        eng::Logger::Write(eng::LogType::Warning,
                           "UIPveNormal: stage group " + std::to_string(_showgroupID) + " has no stages");
    }
    // Set before Build, so that the rows are made with the stage number read on this opening.
    levels_.curLevel_ = _curLevels;
    levels_.Build(stages_);
    levels_.Refresh();
}

void UIPveNormal::ShowLevelsInfo() {
    const std::shared_ptr<GroupLevelsData>& selected = levels_._selectLevelsData;
    _levelStageData = selected ? selected->StageCfg() : nullptr;
    // One condition shows both the count and the button: with the player at stage 4, selecting
    // stage 3 or 5 hides them both.
    const bool current = selected && selected->StageLevel() == _curLevels;
    widget_show::SetText(_gotGetTip, Localization::GetText("equipment_stage_tips2", _dayCompleteTimes, _levelsLimit));
    widget_show::SetShown(_gotGetTip, current);
    widget_show::SetShown(btnBattle_, current);
    if (GrayGraphics* gray = _grayGraphics.get()) {
        // With a limit of 5, four battles done leave 1 and the button stays normal; the fifth
        // leaves 0, which is below 1, and greys it.
        gray->SetGray(NoBattlesLeft());
    }
    levels_.InitRewardView(_levelStageData ? _levelStageData->rewards : std::vector<JCItemData>{});
}

// Only the details follow a click, and only when Choose accepts it; the rows stay as built.
void UIPveNormal::OnClickLevels(const std::shared_ptr<GroupLevelsData>& data, int32_t listIndex) {
    if (levels_.Choose(data, listIndex)) {
        ShowLevelsInfo();
    }
}

void UIPveNormal::OnClickBattle() {
    // Tested before the selection, and independently of the button's grey look. The count dates
    // from the last InitValues, as nothing here reads it again.
    if (NoBattlesLeft()) {
        UIPopupTips::ShowLocalized("ui_pve_times_tip");
        return;
    }
    const std::shared_ptr<GroupLevelsData>& selected = levels_._selectLevelsData;
    if (!selected) {
        return;
    }
    SeaMapMgr::Instance()->selectAIUnitName = selected->Name();
    // The request carries the group but not the stage number; of the selected stage only the name
    // is handed on, through SeaMapMgr.
    BattleMgr::Instance()->ReqEnterBattle(0, static_cast<EBattleGroupType>(_showgroupID), false, "", 0, 0);
}

}  // namespace wendle
