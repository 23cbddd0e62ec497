// The PvE chapter level dialog: opening, the rows, the selected level, the chapter list and the battle.
#include "battle/ui/pve/UIPvERank.h"

#include <any>
#include <optional>
#include <string>

#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/ChapterData.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/pve/PveContext.h"
#include "battle/world/BattleTypes.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "player/RedDotMgr.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIHallMainQuestIcon.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using Item = UIPvELevelsItem<ChapterLevelsData>;

// Shows the levels of one chapter and starts the battle for the selected one. OnUIEnable settles
// the group and the chapter, ShowContent turns the chapter into rows, and ShowLevelsInfo then
// derives the rewards, the tip and the battle button from the selection held in `levels_`. A click
// on a row repeats only that last step. The selection is the state these steps share, so the rows
// have to be built before the info is shown. Two steps of the guided battle are reported from
// here, one on opening and one on entering the battle.
bool InGuideFightStep(int32_t step) {
    GuideMgr* guide = GuideMgr::Instance();
    return guide && guide->IsGuideFight() && guide->GuideFightIndex() == step;
}

// These names are shared by Bindings and LayoutHints, so that a hint lands on the same widget that
// gets bound.
constexpr const char* kRewards = "goRewardContent";  ///< the rewards' strip
constexpr const char* kReward = "goPropItem";        ///< its reward template
constexpr const char* kQuest = "goQuest";            ///< the quest strip

}  // namespace

// The dialog's widgets, each named once: the title, the list with its row template, the rewards with their template,
// the tip, the quest strip and the buttons.
const BindTable<UIPvERank>& UIPvERank::Bindings() {
    static const BindTable<UIPvERank> table = [] {
        using K = eng::WidgetKind;
        using D = UIPvERank;
        // The mask behind the dialog and the close button share one handler, so a click on either
        // closes the dialog.
        return BindTable<D>{
            Bind::OnClick(eng::WidgetRow{"imgMask", K::Btn, {}}, &D::OnClickClose),
            Bind::Text("txtTitle", &D::_title),
            Bind::Widget(eng::WidgetRow{"goList", K::Registered, "ScrollViewEx"}, &D::_scrollView),
            Bind::Object(kRewards, &D::_rewardContent),
            Bind::Widget(eng::WidgetRow{kReward, K::Registered, "UIPropItem"}, &D::_rewardTemp),
            Bind::Object("goGetTip", &D::_gotGetTip),
            Bind::Object(kQuest, &D::_goQuest),
            Bind::OnClick("btnClose", &D::OnClickClose),
            Bind::OnClick("btnChapter", &D::OnClickChapter),
            Bind::Button("btnBattle", &D::btnBattle_, &D::OnClickBattle),
            Bind::Widget(eng::WidgetRow{PveContext::kRowTemplate, K::Registered, "UILink"}, &D::_temp),
        };
    }();
    return table;
}

// How the widgets are laid out: the rewards stand side by side on a strip, from a template saved hidden; the quest
// strip carries the quest icon; the row template brings its level slots' own rows.
const LayoutHintTable& UIPvERank::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{
            HintWithParts(kRewards, {"HorizontalLayoutGroup"}),
            HiddenHint(kReward),
            HintWithParts(kQuest, {"UIHallMainQuestIcon"}),
        };
        // The row's parts are hinted under the same template name that Bindings ties to `_temp`;
        // the two must stay equal.
        Append(t, PartHints(UIPvELevelsContent<ChapterLevelsData>::Widgets(PveContext::kRowTemplate),
                            PveContext::kRowTemplate));
        return t;
    }();
    return hints;
}

void UIPvERank::RegisterClass() {
    RegisterBoundWithHints<UIPvERank, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Reads the bound fields, so they have to be filled before the lines after the base call run.
void UIPvERank::Awake() {
    CGameUI::Awake();
    // The action is set on the item type, not on a single row, with this dialog as the key. The
    // lambda holds a bare `this`, so the action must not outlive the dialog; Dispose removes it
    // under the same key.
    Item::SetClickAction(this, [this](const std::shared_ptr<ChapterLevelsData>& data, int32_t listIndex) {
        OnClickLevels(data, listIndex);
    });
    levels_._rewardContent = _rewardContent;
    levels_._rewardTemp = _rewardTemp;
    levels_.Attach(_scrollView.get(), _temp.get());
}

// The click action goes first, while the dialog it points to is still whole.
void UIPvERank::Dispose(bool disposing) {
    Item::ClearClickAction(this);
    CGameUI::Dispose(disposing);
}

void UIPvERank::OnUIEnable() {
    // A group is found only when `uicontext` is set, so the code after the check uses the context
    // without testing it again. Without a group nothing is drawn and no event is fired.
    const std::optional<int32_t> group =
        uicontext ? PveContext::Group(uicontext->customContex, "UIPvERank") : std::nullopt;
    if (!group) {
        return;
    }
    _chapterGroup = *group;
    BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
    // argument that is not an int32_t is treated as no chapter at all.
    const int32_t* chapter = uicontext->args.empty() ? nullptr : std::any_cast<int32_t>(&uicontext->args.front());
    if (!uicontext->args.empty()) {
        // A selection made in another chapter must not carry over. With chapter 3 shown, opening 5
        // clears it, while opening 3 again keeps it. The comparison has to come before
        // `_showChapterID` is overwritten.
        if (chapter && *chapter != _showChapterID) {
            levels_.ClearSelect();
        }
        if (chapter) {
            _showChapterID = *chapter;
        }
        // Destroys the value `chapter` points to, which is why the number was copied first. From
        // here on the pointer only tells whether a chapter was given and must not be read through.
        uicontext->args.clear();
    }
    if (!chapter) {
        _showChapterID = pve ? pve->GetUnCompleteChapter(_chapterGroup) : 0;
    }
    ShowContent();
    ShowLevelsInfo();
    // Fired after the rows and the battle button are set up, so whoever handles the event meets a
    // filled dialog.
    if (InGuideFightStep(kGuideStepOpen)) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{""});
    }
    if (RedDotMgr* dots = RedDotMgr::Instance()) {
        dots->ClickRedDot(uicontext->funcID);
    }
    if (UIHallMainQuestIcon* quest = _goQuest.get()) {
        quest->SetPVEPanel(true);
        quest->OnCheckUI();
    }
    CEventManager::FireEvent(EventSender(this), CEvent::ChapterQuestVisible{false});
}

// Fires the opposite of the value sent at the end of OnUIEnable.
void UIPvERank::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CEventManager::FireEvent(EventSender(this), CEvent::ChapterQuestVisible{true});
}

void UIPvERank::ShowContent() {
    BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
    _chapterData = pve ? pve->GetChapter(_chapterGroup, _showChapterID) : nullptr;
    widget_show::SetText(_title, _chapterData ? _chapterData->Title() : std::string());
    // A missing chapter and a chapter without levels are handled alike and differ only in the
    // logged text.
    if (!_chapterData || _chapterData->Levels().empty()) {
        // Nothing to select: an empty list, no battle.
        eng::Logger::Write(eng::LogType::Warning, "UIPvERank: chapter " + std::to_string(_showChapterID) +
                                                      " of group " + std::to_string(_chapterGroup) +
                                                      (_chapterData ? " has no levels" : " does not exist"));
        // A selection left from before could keep its rewards and battle button on screen. Once it
        // is cleared, ShowLevelsInfo takes its branch for no selection and hides them.
        levels_.ClearSelect();
        levels_.Build({});
    } else {
        levels_.Build(_chapterData->Levels());
    }
    levels_.Refresh();
}

void UIPvERank::ShowLevelsInfo() {
    const std::shared_ptr<ChapterLevelsData>& selected = levels_._selectLevelsData;
    // A plain pointer that the dialog does not own; it is set anew on each call, and is null
    // without a selection.
    _levelStageData = selected ? selected->StageCfg() : nullptr;
    if (!selected) {
        widget_show::SetShown(_gotGetTip.get(), false);
        widget_show::SetShown(btnBattle_.get(), false);
        levels_.InitRewardView({});
        return;
    }
    BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
    // A level without a stage row still knows its own group, so the current level can be looked up
    // either way.
    const int32_t stageGroup = _levelStageData ? _levelStageData->group : selected->StageGroup();
    // Without the manager the first level counts as the current one.
    const int32_t current = pve ? pve->GetCurLevels(stageGroup) : 1;
    widget_show::SetShown(_gotGetTip.get(), selected->IsComplete());
    // With 4 as the current level, selecting 3 or 5 hides the button and selecting 4 shows it.
    widget_show::SetShown(btnBattle_.get(), selected->StageLevel() == current);
    levels_.InitRewardView(_levelStageData ? _levelStageData->rewards : std::vector<JCItemData>{});
}

// The info is redrawn only when Choose accepts the click; the rows are not rebuilt.
void UIPvERank::OnClickLevels(const std::shared_ptr<ChapterLevelsData>& data, int32_t listIndex) {
    if (levels_.Choose(data, listIndex)) {
        ShowLevelsInfo();
    }
}

void UIPvERank::OnClickChapter() {
    // Copied before Dispose, so that no member of the closed dialog is read when the chapter list
    // is opened.
    const int32_t group = _chapterGroup;
    Dispose();
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI("UIPvEChapter", std::make_shared<UIContex>(std::any(group)), false);
    }
}

void UIPvERank::OnClickBattle() {
    // A copy of the shared pointer, not a reference, keeps the level alive through the calls below
    // even if the list changes its selection.
    const std::shared_ptr<ChapterLevelsData> selected = levels_._selectLevelsData;
    if (!selected) {
        return;
    }
    GuideMgr* guide = GuideMgr::Instance();
    // A completed level is never fought again from here. During a guided battle the click
    // interrupts the guide, as the step it waits for cannot happen.
    if (selected->IsComplete()) {
        if (guide && guide->IsGuideFight()) {
            CEventManager::FireEvent(EventSender(this), CEvent::GuideInterrupt{});
        }
        return;
    }
    // Set ahead of the request, so the name is already in place when the battle is asked for.
    SeaMapMgr::Instance()->selectAIUnitName = selected->Name();
    BattleMgr::Instance()->ReqEnterBattle(0, static_cast<EBattleGroupType>(selected->StageGroup()), false, "", 0, 0);
    // Reached only after a battle was requested; both early returns above leave the guide on its
    // step.
    if (InGuideFightStep(kGuideStepBattle)) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{""});
    }
}

}  // namespace wendle
