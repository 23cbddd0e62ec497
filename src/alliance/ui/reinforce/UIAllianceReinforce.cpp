// The reinforcement dialog: the member line, the room, the choosing and giving back, the send and its success.
#include "alliance/ui/reinforce/UIAllianceReinforce.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/reinforce/UIAllianceReinforceItem.h"
#include "alliance/ui/reinforce/UnitItem.h"
#include "base/units/UnitData.h"
#include "base/units/UnitItemData.h"
#include "base/units/UnitMgr.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/game/UtilityLayout.h"

namespace wendle {
namespace {

/// The member a context carries, or null.
const UIAllianceReinforceData* TargetOf(const std::shared_ptr<UIContex>& context) {
    // The result points into the payload the context holds, so it is good only while that context
    // lives; OnUIEnable copies the member out at once.
    if (!context) {
        return nullptr;
    }
    // The pointer form of any_cast gives null on another type instead of throwing, which lets the
    // two accepted payloads, the member by value and a shared pointer to it, be tried in turn.
    if (const auto* p = std::any_cast<UIAllianceReinforceData>(&context->customContex)) {
        return p;
    }
    if (const auto* p = std::any_cast<std::shared_ptr<UIAllianceReinforceData>>(&context->customContex); p && *p) {
        return p->get();
    }
    return nullptr;
}

/// The population one unit of the record's kind takes.
int32_t OnceStorageOf(const std::shared_ptr<UnitItemData>& record) {
    // A record that is null or has no unit data counts as 0, so callers can add the result without
    // a test of their own.
    return record && record->unitData ? record->unitData->OnceStorage() : 0;
}

// The bindings and the layout hints both build on these four names, so a widget renamed here stays
// the same in both tables.
constexpr const char* kRow = "goReinforceItem";      ///< the chosen units' row template
constexpr const char* kCell = "goUnitItem";          ///< the own units' cell template
constexpr const char* kCells = "goUnitItemContent";  ///< where the own units' cells go
constexpr const char* kRows = "goReinforceContent";  ///< where the chosen units' rows go

}  // namespace

// The dialog's widgets, each named once: the member line, the room, the two lists with their hidden templates and
// the buttons. The three closes dispose, so the next opening starts without rows.
const BindTable<UIAllianceReinforce>& UIAllianceReinforce::Bindings() {
    static const BindTable<UIAllianceReinforce> table = [] {
        using U = UIAllianceReinforce;
        using K = eng::WidgetKind;
        // The level text lies under the badge object, and InitReinforceInfo relies on that
        // nesting: it hides the badge through the text's parent.
        const std::string vip = "goVip";
        return BindTable<U>{
            Bind::Text("txtLv", &U::_txtLv),
            Bind::Object(vip, &U::_goVip),
            Bind::Text(vip + "/txtVipLv", &U::_txtVipLv),
            Bind::Text("txtUserName", &U::_txtUserName),
            Bind::Text("txtPower", &U::_txtPower),
            Bind::Image("sliderPower", &U::_sliderPower),
            Bind::Object(kRows, &U::_goReinforceContent),
            Bind::Object(kCells, &U::_goUnitItemContent),
            Bind::Button("btnSend", &U::_btnSend, &U::OnClickSend),
            Bind::OnClick("btnReturn", &U::OnClickClose),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::OnClickClose),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIAllianceReinforceItem"}, &U::_goReinforceItem),
            Bind::Widget(eng::WidgetRow{kCell, K::Registered, "UnitItem"}, &U::_goUnitItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the chosen units' row template and the own units' cell template are saved hidden,
// each with its own widgets; the own units' cells copied from theirs stand side by side in a grid, and the chosen
// units' rows one below the other, each in a place of its own (without the layouts every copy kept its template's
// place: the cells one over the other, the rows off the screen's right edge).
const LayoutHintTable& UIAllianceReinforce::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The hints reuse the widget lists of the two components themselves, so a part added to a
        // row or a cell reaches this layout too. The cell's list is asked for as inactive; the
        // row's list is always inactive at its root.
        LayoutHintTable t = PartHints(UIAllianceReinforceItem::Widgets(kRow), kRow);
        Append(t, PartHints(UnitItem::Widgets(kCell, true), kCell));
        Append(t, {HintWithParts(kCells, {"GridLayoutGroup"}), HintWithParts(kRows, {"VerticalLayoutGroup"})});
        return t;
    }();
    return hints;
}

void UIAllianceReinforce::RegisterClass() {
    RegisterBoundWithHints<UIAllianceReinforce, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceReinforce::OnClickClose() { Dispose(); }

void UIAllianceReinforce::OnUIEnable() {
    // Handlers from an earlier enable are dropped before a new one is added, so enabling twice
    // does not answer one event twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceReinforcements>(
        [this](const EventSender&, const CEvent::AllianceReinforcements& e) {
            // The event carries other types as well; only Send means that this dialog's request
            // went through, and only then does it close.
            if (e.type == CEvent::AllianceReinforcements::eType::Send) {
                UIPopupMessage::Show(Localization::GetText("reinforce_send_success"), EMessageTipsStyle::NORMAL);
                Dispose();
            }
        });
    // Without a member in the context nothing is filled in. With one, InitReinforceInfo has to run
    // first, because SetMineUnit draws the unit list and the room that it reads.
    if (const UIAllianceReinforceData* target = TargetOf(uicontext)) {
        _targetData = *target;
        InitReinforceInfo();
        SetMineUnit();
    }
}

void UIAllianceReinforce::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceReinforce::InitReinforceInfo() {
    if (_txtLv) {
        _txtLv->SetText(std::to_string(_targetData.lev));
    }
    if (_txtVipLv) {
        // The badge is shown or hidden as a whole through the text's parent. At VIP level 0 it is
        // hidden and its text is left as it was.
        if (eng::Transform* parent = _txtVipLv->GameObject().transform().parent()) {
            parent->GameObject().SetActive(_targetData.vipLev > 0);
        }
        if (_targetData.vipLev > 0) {
            _txtVipLv->SetText(std::to_string(_targetData.vipLev));
        }
    }
    if (_txtUserName) {
        _txtUserName->SetText(_targetData.name);
        // The rebuild follows SetText because the parent has to be laid out for the new name's
        // width.
        Utility::RebuildLayout(_txtUserName->GameObject().transform().parent());
    }
    const std::string id = std::to_string(_targetData.playerId);
    AllianceMgr* mgr = AllianceMgr::Instance();
    _maxPower = mgr->GetVar("union_m_r_" + id);
    // The part already taken is the maximum less what is still free. With a maximum of 1000 and
    // 300 free, _minPower is 700, and the chosen units are counted on top of that.
    _minPower = _maxPower - mgr->GetVar("union_c_f_r_" + id);
    _showUnitData = UnitMgr::Instance()->GetReinforceUnit();
}

void UIAllianceReinforce::SetMineUnit() {
    // Cells are reused by index and none is destroyed here: all are hidden first, then the first
    // `shown` are switched on again, so a shorter list leaves no old cell in view.
    for (UnitItem* cell : _listUnitItem) {
        cell->GameObject().SetActive(false);
    }
    // Take gives the number of cells to draw for the list's size, and the loop follows that number
    // rather than the size itself.
    const size_t shown = units_.Take(_showUnitData.size());
    for (size_t i = 0; i < shown; ++i) {
        UnitItem* cell = i < _listUnitItem.size() ? _listUnitItem[i] : nullptr;
        if (!cell) {
            if (!_goUnitItem || !_goUnitItemContent) {
                break;
            }
            // A cell is made only when the index runs past those already there. The copy comes
            // from a hidden template, hence the SetActive below. If the template, its parent or
            // the component is missing, the loop ends and the total is still redrawn.
            eng::SceneObject* copy = eng::Instantiate(*_goUnitItem, &_goUnitItemContent->transform());
            cell = copy ? copy->GetComponent<UnitItem>() : nullptr;
            if (!cell) {
                break;
            }
            _listUnitItem.push_back(cell);
        }
        cell->GameObject().SetActive(true);
        cell->Show(_showUnitData[i], [this](const std::shared_ptr<UnitItemData>& r) { OnClickUnitItem(r); });
        // These two calls must come after Show, which draws the group badge from the record; -1
        // then hides it again.
        cell->SetUnitInfoEnable(false);
        cell->SetUnitType(-1);
    }
    SetReinforce();
}

void UIAllianceReinforce::SetReinforce() {
    // The total is rebuilt from the rows each time instead of being adjusted, so it cannot drift.
    // With 700 taken and one row of three units at 20 each it is 760, drawn as 760/1000 with the
    // bar at 0.76.
    _curPower = _minPower;
    for (const UIAllianceReinforceItem* row : _listReinforceItem) {
        _curPower += row->GetPower();
    }
    if (_txtPower) {
        _txtPower->SetText(Localization::GetText("reinforce_need") + std::to_string(_curPower) + "/" +
                           std::to_string(_maxPower));
    }
    if (_sliderPower) {
        // A request without room draws an empty bar rather than a division by zero.
        _sliderPower->SetFillAmount(_maxPower > 0 ? static_cast<float>(_curPower) / static_cast<float>(_maxPower)
                                                  : 0.0f);
    }
}

bool UIAllianceReinforce::CheckPower(const std::shared_ptr<UnitItemData>& record) const {
    // A full request refuses even a unit that takes 0, which the sum below would let through. At
    // 990 of 1000 a unit of 10 still fits and one of 20 does not. _curPower dates from the last
    // SetReinforce, so every change to the rows has to end in one.
    if (_curPower >= _maxPower) {
        return false;
    }
    return _curPower + OnceStorageOf(record) <= _maxPower;
}

UIAllianceReinforceItem* UIAllianceReinforce::RowOf(const std::shared_ptr<UnitItemData>& record) const {
    // Rows are matched by kind, not by record identity, and only rows in use are searched; pooled
    // rows keep their last kind and would otherwise match.
    const auto it = std::find_if(_listReinforceItem.begin(), _listReinforceItem.end(),
                                 [&](const UIAllianceReinforceItem* row) { return row->Compare(record); });
    return it == _listReinforceItem.end() ? nullptr : *it;
}

void UIAllianceReinforce::OnClickUnitItem(const std::shared_ptr<UnitItemData>& record) {
    // An empty stack is ignored silently, before the room is checked, so the "full" tip appears
    // only for a unit that could have gone.
    if (!record || record->count() < 1) {
        return;
    }
    if (!CheckPower(record)) {
        UIPopupTips::ShowLocalized("reinforce_full");
        return;
    }
    UIAllianceReinforceItem* row = RowOf(record);
    if (!row) {
        if (_listReinforceItemPool.empty()) {
            if (!_goReinforceItem || !_goReinforceContent) {
                return;
            }
            eng::SceneObject* copy = eng::Instantiate(*_goReinforceItem, &_goReinforceContent->transform());
            auto* made = copy ? copy->GetComponent<UIAllianceReinforceItem>() : nullptr;
            if (!made) {
                return;
            }
            // The callback is set once, when the row is made, and stays with it through the pool.
            made->SetDeleteCallback([this](const std::shared_ptr<UnitItemData>& r) { OnClickDelete(r); });
            // A new row goes through the pool as well, so new and reused rows share the same path
            // into the list in use.
            _listReinforceItemPool.push_back(made);
        }
        row = _listReinforceItemPool.front();
        _listReinforceItemPool.erase(_listReinforceItemPool.begin());
        // The row must be switched on here: it comes from a hidden template or hid itself when it
        // emptied, and its Show never activates it.
        row->GameObject().SetActive(true);
        _listReinforceItem.push_back(row);
    }
    row->Show(record, record->GetReinforceData());
    // Redraws the counts of the own units and, through SetReinforce, the total that the next
    // CheckPower compares with.
    SetMineUnit();
}

void UIAllianceReinforce::OnClickDelete(const std::shared_ptr<UnitItemData>& record) {
    UIAllianceReinforceItem* row = RowOf(record);
    if (!row) {
        return;
    }
    // One click gives back one unit, the one that has been in the row longest, to the record the
    // row shows.
    if (std::shared_ptr<UnitData> unit = row->GetReinforce()) {
        record->allUnitDatas.push_back(std::move(unit));
    }
    // SetCount must follow GetReinforce, which leaves the count alone. When it reports an empty
    // row, the row has hidden itself and moves from the list in use to the pool, so it is neither
    // counted nor sent.
    if (!row->SetCount()) {
        std::erase(_listReinforceItem, row);
        _listReinforceItemPool.push_back(row);
    }
    SetMineUnit();
}

void UIAllianceReinforce::OnClickSend() {
    if (_listReinforceItem.empty()) {
        return;
    }
    eng::OrderedMap<int64_t, int32_t> units;
    for (const UIAllianceReinforceItem* row : _listReinforceItem) {
        // All rows write into one map of unit id to kind. The dialog stays open after the request;
        // the Send event closes it.
        row->GetSendData(units);
    }
    AllianceMgr::Instance()->ReqSendReinforcements(_targetData.playerId, units);
}

}  // namespace wendle
