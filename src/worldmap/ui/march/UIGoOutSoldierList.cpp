// The soldier column of the march set-up.
#include "worldmap/ui/march/UIGoOutSoldierList.h"

#include <algorithm>
#include <any>
#include <memory>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/ui/march/UIGoOutSoldierItem.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"

namespace wendle {
namespace {

// Builds and refreshes the column of soldier rows and its summary, and turns button clicks into
// events or dialogs. `Initialize` stores the model and the march time, zeroes the summary and
// fills the rows, whose counts then go out as their own events. While the column is enabled, two
// events drive it: one switches between the undo and auto buttons, the other makes the rows read
// their counts from the model again. The rows made are kept in `_soldierList` and reused by
// position, with surplus ones hidden.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIGoOutSoldierList;
    table.Register<T>(
        "UIGoOutSoldierList",
        {MemberObjectRef<&T::_goNullList>("_goNullList"), MemberObjectRef<&T::_goSoldierList>("_goSoldierList"),
         MemberObjectRef<&T::_goListButton>("_goListButton"), MemberObjectRef<&T::_content>("_content"),
         MemberComponentRef<UIGoOutSoldierItem, &T::_goSoldierItem>("_goSoldierItem", "UIGoOutSoldierItem"),
         MemberComponentRef<eng::Text, &T::_txtQueueCnt>("_txtQueueCnt", "Text"),
         MemberComponentRef<eng::Text, &T::_txtFightingCnt>("_txtFightingCnt", "Text"),
         MemberComponentRef<eng::Text, &T::_txtFightingTip>("_txtFightingTip", "Text"),
         MemberComponentRef<eng::Text, &T::_txtWeightCnt>("_txtWeightCnt", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTimeCnt>("_txtTimeCnt", "Text"),
         MemberComponentRef<eng::Button, &T::_btnUndo>("_btnUndo", "Button"),
         MemberComponentRef<eng::Button, &T::_btnGoOut>("_btnGoOut", "Button"),
         MemberComponentRef<eng::Button, &T::_btnToTrain>("_btnToTrain", "Button"),
         MemberComponentRef<eng::Button, &T::_btnTip>("_btnTip", "Button"),
         MemberComponentRef<eng::Button, &T::_btnAuto>("_btnAuto", "Button"),
         MemberComponentRef<eng::Button, &T::_btnAverage>("_btnAverage", "Button"),
         MemberComponentRef<eng::Button, &T::_btnPercent>("_btnPercent", "Button")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// An opaque colour from its hex digits 0xRRGGBB.
constexpr eng::Color Opaque(uint32_t rgb) {
    // For example 0xDC2624 splits into 220, 38 and 36, which gives about 0.86, 0.15 and 0.14.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
            static_cast<float>(rgb & 0xFF) / 255.0F, 1.0F};
}

// A layout may lack a button; it is then skipped and the others still get their handlers.
void Bind(eng::Button* button, UIGoOutSoldierList* list, void (UIGoOutSoldierList::*method)()) {
    if (button) {
        button->onClick.AddListener(eng::Delegate<void()>(list, method));
    }
}

/// Rebuilds the layout that holds `text`, so its width follows the new text.
void RebuildHolder(const eng::Text* text) {
    eng::SceneObject* holder = text ? text->GameObject().parent() : nullptr;
    if (auto* rt = widget_show::Rect(holder)) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

}  // namespace

std::vector<eng::WidgetRow> UIGoOutSoldierList::Widgets(const std::string& node) {
    using V = eng::LayoutValue;
    using K = eng::WidgetKind;
    // The rows go one below the other in a scroll view, so each kind's buttons and slider stand apart and a long
    // list scrolls inside the column.
    const std::string view = node + "/goList";
    const std::string content = view + "/_content";
    // The template sits beside the scroll view and not under `_content`, so the layout group there
    // arranges only the clones.
    const std::string row = node + "/_goSoldierItem";
    eng::WidgetRow list{node, K::Registered, "UIGoOutSoldierList"};
    // The keys repeat the names given in `RegisterFields`, and the values are the paths of the
    // nodes those fields refer to. A renamed field has to change in both places.
    list.values = {{"_goSoldierItem", V::String(row)}, {"_content", V::String(content)}};
    eng::WidgetRow item{row, K::Registered, "UIGoOutSoldierItem"};
    // The template itself stays hidden; `InitializeList` switches on each row it uses.
    item.inactive = true;
    return {std::move(list),
            {view, K::Registered, "ScrollRect"},
            {content, K::Go, {}, {"VerticalLayoutGroup"}},
            std::move(item)};
}

void UIGoOutSoldierList::Awake() {
    Bind(_btnUndo.get(), this, &UIGoOutSoldierList::OnUndoClick);
    Bind(_btnGoOut.get(), this, &UIGoOutSoldierList::OnGoOutClick);
    Bind(_btnToTrain.get(), this, &UIGoOutSoldierList::OnTrainClick);
    Bind(_btnTip.get(), this, &UIGoOutSoldierList::OnTipClick);
    Bind(_btnAuto.get(), this, &UIGoOutSoldierList::OnAutoClick);
    Bind(_btnAverage.get(), this, &UIGoOutSoldierList::OnAverageClick);
    Bind(_btnPercent.get(), this, &UIGoOutSoldierList::OnPercentClick);
}

// Events fired while the column is disabled are missed, so a column shown again relies on
// `Initialize` for its current state.
void UIGoOutSoldierList::OnEnable() {
    CEventManager::RegEventHandler<CEvent::GoOutInfoChangeFinish>(
        this, [this](const EventSender&, const CEvent::GoOutInfoChangeFinish&) { OnGoOutSoldierCntChangeFinish(); });
    CEventManager::RegEventHandler<CEvent::UpdateSoldierListOnly>(
        this, [this](const EventSender&, const CEvent::UpdateSoldierListOnly&) { OnUpdateSoldierListOnly(); });
}

// Both handlers were registered with this object as their owner, so one call drops them together.
void UIGoOutSoldierList::OnDisable() { CEventManager::UnregEventHandler(this); }

// The model and the time are stored first, because `RefreshGoOutInfo` reads both from the members.
// The march button is switched on again here, which undoes a `SetGoOutEnable(false)` from an
// earlier march.
void UIGoOutSoldierList::Initialize(int32_t time, UISlgGoOutModel* model) {
    _model = model;
    _marchTime = time;
    _btnGoOutEnable = true;
    RefreshGoOutInfo(0, model ? model->GoOutNumberLimit() : 0, 0, 0);
    InitializeList(model);
}

bool UIGoOutSoldierList::SortSoldierList(const std::shared_ptr<SlgUnitData>& x, const std::shared_ptr<SlgUnitData>& y) {
    // A missing kind or server record counts as level 0 and type 0, so the comparison stays a
    // consistent order for the sort.
    const CJsonSlgSoldier* a = x ? x->ServerData().get() : nullptr;
    const CJsonSlgSoldier* b = y ? y->ServerData().get() : nullptr;
    const int32_t levA = a ? a->lev : 0;
    const int32_t levB = b ? b->lev : 0;
    if (levA != levB) {
        // Level 5 type 4 comes before level 5 type 9, and both come before level 3 type 2.
        return levA > levB;
    }
    return (a ? a->type : 0) < (b ? b->type : 0);
}

void UIGoOutSoldierList::InitializeList(UISlgGoOutModel* model) {
    SlgUnitMgr::UnitList kinds = SlgUnitMgr::Instance()->GetUnitDataList();
    if (kinds.size() > 1) {
        // The stable sort keeps kinds with equal level and type in the order the manager gave
        // them. It has to run before `First` picks the kinds that get a row.
        std::stable_sort(kinds.begin(), kinds.end(), &UIGoOutSoldierList::SortSoldierList);
    }
    size_t shown = 0;
    for (const SlgUnitMgr::UnitPtr& kind : kinds_.First(kinds)) {
        // An existing row is taken by position, whichever kind it showed before. With three rows
        // made and five kinds, three are reused and two are cloned.
        UIGoOutSoldierItem* row = shown < _soldierList.size() ? _soldierList[shown].get() : nullptr;
        if (!row) {
            // Without a content node the rows go directly under the column's own object.
            eng::SceneObject* parent = _content ? _content.get() : &GameObject();
            eng::SceneObject* clone =
                _goSoldierItem ? eng::Instantiate(_goSoldierItem->GameObject(), &parent->transform()) : nullptr;
            row = clone ? clone->GetComponent<UIGoOutSoldierItem>() : nullptr;
            if (!row) {
                break;  // without a template the kinds past the rows made cannot be listed
            }
            // A slot whose row is gone gets the new row in its old place; appending it would break
            // the match between position and kind.
            if (shown < _soldierList.size()) {
                _soldierList[shown] = row;
            } else {
                _soldierList.emplace_back(row);
            }
        }
        // Shown first, so that a new row binds its buttons before its first count goes out.
        row->GameObject().SetActive(true);
        // Binding also fires the row's count event, so filling the list sends one report per row.
        row->SetContentData(kind, model, model ? model->GetSoldierCntByType(kind->TypeId()) : 0);
        ++shown;
    }
    // Rows left over from a longer list are hidden and kept for the next time it grows.
    for (size_t i = shown; i < _soldierList.size(); ++i) {
        widget_show::SetShown(_soldierList[i].get(), false);
    }
    // The empty notice depends on the kinds owned, not on the rows that could be made.
    widget_show::SetShown(_goNullList.get(), kinds.empty());
    widget_show::SetShown(_goSoldierList.get(), !kinds.empty());
    widget_show::SetShown(_goListButton.get(), !kinds.empty());
}

void UIGoOutSoldierList::RefreshGoOutInfo(int32_t queueCnt, int32_t limit, int32_t fightingCnt, int32_t weightCnt) {
    // Only a count past the limit turns red: 100 of 100 stays plain, 101 of 100 does not.
    widget_show::SetText(_txtQueueCnt.get(), queueCnt > limit
                                                 ? text::Format("<color=#ff0000>{0}</color>/{1}", queueCnt, limit)
                                                 : text::Format("{0}/{1}", queueCnt, limit));
    widget_show::SetText(_txtFightingCnt.get(),
                         text::Format("{0}{1}", Localization::GetText("slg_march_text_57"), fightingCnt));
    widget_show::SetText(_txtWeightCnt.get(),
                         text::Format("{0}:{1}", Localization::GetText("slg_march_text_2"), weightCnt));
    const SlgReqMarchData* request = _model ? _model->OriginalMarchData().get() : nullptr;
    // The load is hidden when the original march request has `isSuoHero` set; without a model or a
    // request it is shown.
    widget_show::SetShown(_txtWeightCnt.get(), !(request && request->isSuoHero));
    // This has to follow the new texts, since the holders take their width from them.
    RebuildHolder(_txtQueueCnt.get());
    RebuildHolder(_txtFightingCnt.get());
    // The time comes from `Initialize`, so a change of the chosen count does not alter it.
    widget_show::SetText(_txtTimeCnt.get(), Utility::ToSymbolTime(_marchTime));
    RefreshFightingTip();
}

void UIGoOutSoldierList::RefreshFightingTip() {
    eng::Text* tip = _txtFightingTip.get();
    if (!tip) {
        return;
    }
    UISlgGoOutModel* model = _model.get();
    const std::shared_ptr<SlgReqMarchData> request = model ? model->GetMarchData() : nullptr;
    const auto recommended = static_cast<float>(request ? request->recommendNum : 0);
    // A missing model or request ends here as well, since both leave the recommended power at 0.
    if (recommended < 1) {
        widget_show::SetShown(tip, false);
        return;
    }
    widget_show::SetShown(tip, true);
    // The model cannot be null here: a recommended power of 1 or more came from its own request.
    const auto power = static_cast<float>(model->GoOutSolderFighting());
    // Power exactly on a bound falls into the better band, because both tests are strict. The
    // second test relies on the first having failed, so their order matters.
    if (power < UISlgGoOutConst::SLG_GO_OUT_FIGHTING_TIP_LOWER * recommended) {
        tip->SetText(Localization::GetText("slg_monster_19"));
        tip->SetColor(Opaque(0xDC2624));
    } else if (power < UISlgGoOutConst::SLG_GO_OUT_FIGHTING_TIP_UPPER * recommended) {
        tip->SetText(Localization::GetText("slg_monster_18"));
        tip->SetColor(Opaque(0xF2F9D3));
    } else {
        tip->SetText(Localization::GetText("slg_monster_17"));
        tip->SetColor(Opaque(0x24DC49));
    }
}

void UIGoOutSoldierList::ResetList() {
    for (const eng::Ref<UIGoOutSoldierItem>& row : _soldierList) {
        if (row) {
            // Each row reports its 0, which lets the listeners of the count event follow the
            // reset.
            row->InitSlider(0);
        }
    }
    // Comes after the rows, so the zeros also replace anything the handlers of their reports wrote
    // to the summary.
    RefreshGoOutInfo(0, _model ? _model->GoOutNumberLimit() : 0, 0, 0);
}

// Exactly one of the two buttons is asked to show.
void UIGoOutSoldierList::ShowUndo(bool undo) {
    widget_show::SetShown(_btnUndo.get(), undo);
    widget_show::SetShown(_btnAuto.get(), !undo);
}

void UIGoOutSoldierList::OnGoOutSoldierCntChangeFinish() {
    const UISlgGoOutModel* model = _model.get();
    // A chosen hero is enough for undo, even with no soldiers. Without a model the auto button
    // shows.
    ShowUndo(model && (model->GoOutSoldierCnt() != 0 || !model->GetEquipHero().empty()));
}

void UIGoOutSoldierList::OnUpdateSoldierListOnly() {
    const UISlgGoOutModel* model = _model.get();
    for (const eng::Ref<UIGoOutSoldierItem>& ref : _soldierList) {
        UIGoOutSoldierItem* row = ref.get();
        if (!row) {
            continue;
        }
        const std::shared_ptr<Soldier>* entry = nullptr;
        if (model) {
            const auto& picks = model->SelectSoldier();
            const auto it = std::find_if(picks.begin(), picks.end(), [row](const std::shared_ptr<Soldier>& s) {
                return s && s->type == row->UnitType();
            });
            entry = it != picks.end() ? &*it : nullptr;
        }
        if (entry) {
            // The count was just read from the model, so the row takes it silently.
            row->SetSliderWithoutMsg((*entry)->number);
        } else {
            // A kind the model has no pick for drops to 0, and this path does report.
            row->InitSlider(0);
        }
    }
}

void UIGoOutSoldierList::OnAutoClick() { CEventManager::FireEvent(EventSender(this), CEvent::ClickAutoSelect{}); }

void UIGoOutSoldierList::OnUndoClick() {
    CEventManager::FireEvent(EventSender(this), CEvent::ClickUnDoButton{});
    // Runs after the event, so auto is what shows even if a handler of the event switched the
    // buttons.
    ShowUndo(false);
}

void UIGoOutSoldierList::OnAverageClick() {
    CEventManager::FireEvent(EventSender(this), CEvent::SlgGoOutClickAverageSelect{});
}

void UIGoOutSoldierList::OnPercentClick() {
    CEventManager::FireEvent(EventSender(this), CEvent::OpenGoOutPercentSettingUI{});
}

void UIGoOutSoldierList::OnGoOutClick() {
    // Once `SetGoOutEnable(false)` has been called, further clicks fire nothing until the button
    // is enabled again, here or by the next `Initialize`.
    if (_btnGoOutEnable) {
        CEventManager::FireEvent(EventSender(this), CEvent::ClickMarchButton{});
    }
}

void UIGoOutSoldierList::OnTrainClick() {
    const BuildingMgr::BuildingPtr factory =
        BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(BUILDING_TYPE::BUILDING_INFANTRY_FACTORY));
    CUIManager* ui = CUIManager::Current();
    // Without an infantry factory there is nothing to train in, and the click does nothing.
    if (!factory || !ui) {
        return;
    }
    // The building travels inside a `std::any`, so the dialog has to read it back as exactly
    // `BuildingMgr::BuildingPtr`.
    ui->OpenUI(kProduceFactory, std::make_shared<UIContex>(1, std::any(factory)), true);
}

void UIGoOutSoldierList::OnTipClick() {
    CUIManager* ui = CUIManager::Current();
    if (!ui || !_model) {
        return;
    }
    // The bonuses are fetched at the click, so the dialog opens with what the model gives at that
    // moment. Their type inside the `std::any` follows the return type of `GetGoOutAttribute`, and
    // changing that also affects the reader.
    ui->OpenUI(kTeamAddition, std::make_shared<UIContex>(std::any(_model->GetGoOutAttribute())), true);
}

}  // namespace wendle
