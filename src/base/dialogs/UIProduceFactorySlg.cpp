// The world-map soldier page of the production dialog.
#include "base/dialogs/UIProduceFactorySlg.h"

#include <any>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/dialogs/UIPromote.h"
#include "base/dialogs/UISlgUnitDetail.h"
#include "base/dialogs/UISlgUnitList.h"
#include "base/dialogs/UISlgUnitMultiCreate.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Keeps one building and one selected soldier, and turns building state and events into a
// highlighted cell and a face of the creation panel. RefreshContent stores the building and makes
// the first selection; later changes arrive as events and go through Reselect or Select. These
// paths meet in OnSelectSlgUnitItem, which stores the soldier before UpdateMultiCreate picks the
// face from the building's batch. Select also fires the selection event with the page as sender,
// and the page's own handler drops it by that sender. The widgets must be bound before the first
// refresh, so both Awake and RefreshContent call Bind.
void RegisterType(eng::UiTypeTable& table) { table.Register<UIProduceFactorySlg>("UIProduceFactorySlg", {}); }

// The initialiser runs at static initialisation for its side effect, handing RegisterType to the
// type table; the bool's value is not used.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using Face = UISlgUnitMultiCreate::Face;

}  // namespace

// Paths are built from `at`: with `at` "page" the cell template lands at
// "page/goList/goContent/UISlgUnitItem".
std::vector<eng::WidgetRow> UIProduceFactorySlg::Widgets(const std::string& at) {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {{at, K::Registered, "UIProduceFactorySlg"}, {at + "/btnTip", K::Btn, {}}};
    for (eng::WidgetRow& s : UISlgUnitMultiCreate::Widgets(at + "/goCreate")) {
        w.push_back(std::move(s));
    }
    // Last, so the cells cloned beside the template cover no other widget.
    w.push_back({at + "/goList", K::Registered, "UISlgUnitList"});
    w.push_back({at + "/goList/goContent", K::Go, {}, {"HorizontalLayoutGroup"}});
    // The cell template, saved hidden: each clone takes one cell's room, so the line's cells stand side by side on
    // the screen.
    eng::WidgetRow cell{at + "/goList/goContent/UISlgUnitItem", K::Registered, "UISlgUnitItem", {"Image"}};
    cell.inactive = true;
    w.push_back(std::move(cell));
    return w;
}

void UIProduceFactorySlg::Awake() { Bind(); }

void UIProduceFactorySlg::Bind() {
    // Awake and RefreshContent both come here, in either order. Without the flag the tip button
    // would get a second listener and open the dialog twice per tap.
    if (bound_) {
        return;
    }
    bound_ = true;
    // The panel and the list are this page's own, looked up below it.
    _goCreate = GameObject().GetComponentInChildren<UISlgUnitMultiCreate>(true);
    _goList = GameObject().GetComponentInChildren<UISlgUnitList>(true);
    if (eng::SceneObject* tip = Utility::FindDeepChild(GameObject(), "btnTip")) {
        if (auto* b = tip->GetComponent<eng::Button>()) {
            b->onClick.AddListener(eng::Delegate<void()>(this, &UIProduceFactorySlg::OnTipClick));
        }
    }
}

void UIProduceFactorySlg::OnTipClick() {
    if (CUIManager* mgr = CUIManager::Current()) {
        UISlgUnitDetail::RegisterClass();
        // The building travels as a shared_ptr inside std::any, so the receiver has to cast to
        // exactly that type.
        mgr->OpenUI<UISlgUnitDetail>(std::make_shared<UIContex>(std::any(_build)));
    }
}

void UIProduceFactorySlg::OnEnable() {
    CEventManager::RegEventHandler<CEvent::SelectSlgUnitItem>(
        this, [this](const EventSender& from, const CEvent::SelectSlgUnitItem& e) {
            if (!(from == EventSender(this))) {  // the page's own selection is already shown
                OnSelectSlgUnitItem(e.data);
            }
        });
    CEventManager::RegEventHandler<CEvent::BuildingChange>(this,
                                                           [this](const EventSender&, const CEvent::BuildingChange& e) {
                                                               // Without a selection there is nothing to show
                                                               // again, so events that arrive before the first
                                                               // RefreshContent has chosen a soldier are dropped,
                                                               // as are those of other buildings.
                                                               if (_build && _unitData && IsMine(e.data)) {
                                                                   Reselect();
                                                               }
                                                           });
    CEventManager::RegEventHandler<CEvent::SlgSoldierProduceOver>(
        this, [this](const EventSender&, const CEvent::SlgSoldierProduceOver& e) {
            if (_build && _unitData && IsMine(e.building)) {
                // A finished batch pulls the selection to its own soldier even when the player was
                // looking at another. Without a queue soldier the selection stays as it is.
                if (auto unit = QueueUnit()) {
                    Select(unit);
                }
            }
        });
    // No building is compared here, so each of these events rebuilds the list of whichever
    // building is shown.
    CEventManager::RegEventHandler<CEvent::SlgUnitUpdateEnd>(
        this, [this](const EventSender&, const CEvent::SlgUnitUpdateEnd&) {
            if (_build && _unitData) {
                Reselect();
            }
        });
    CEventManager::RegEventHandler<CEvent::SlgUnitPromoteClick>(
        this, [this](const EventSender&, const CEvent::SlgUnitPromoteClick& e) { OnPromoteClick(e.data); });
}

// Ends the subscriptions of OnEnable in one call. The handlers capture `this`, so they must not
// stay registered for a page that is gone.
void UIProduceFactorySlg::OnDisable() { CEventManager::UnregEventHandler(this); }

bool UIProduceFactorySlg::IsMine(const std::shared_ptr<BuildingData>& b) const {
    // Compares ids and not pointers, so another object for the same building still matches. A null
    // on either side is no match.
    return b && _build && b->BuildingId() == _build->BuildingId();
}

void UIProduceFactorySlg::Select(const std::shared_ptr<SlgUnitData>& unit) {
    // Shown here and not only through the event: when the host shows the page and selects at once, the page and
    // its cells may not listen yet.
    OnSelectSlgUnitItem(unit);
    CEventManager::FireEvent(EventSender(this), CEvent::SelectSlgUnitItem{unit});
}

std::shared_ptr<SlgUnitData> UIProduceFactorySlg::QueueUnit() const {
    if (!_build || !_build->IsExistSoldierQueue()) {
        return nullptr;
    }
    return _build->GetProducingSlgUnit(_build->ProducingSoldierQueueType());
}

void UIProduceFactorySlg::RefreshContent(const std::shared_ptr<BuildingData>& data) {
    Bind();  // the host may show the page before it woke
    // A null `data` keeps the building already shown and only selects again for it.
    if (data && _goList) {
        _build = data;
        _goList->UpdateList(_build);
        // Forgets the previous building's soldier. Until a new one is selected, the handlers that
        // need `_unitData` do nothing.
        _unitData = nullptr;
    }
    if (!_build) {
        return;
    }
    std::shared_ptr<SlgUnitData> unit = QueueUnit();
    if (!unit) {
        const auto& list = _build->GetCanProduceSlgUnits();
        // With no batch the list is searched from its end, so the last unlocked soldier wins: for
        // unlocked A, unlocked B, locked C the choice is B.
        for (auto it = list.rbegin(); it != list.rend() && !unit; ++it) {
            if ((*it)->AcademyUnlock) {
                unit = *it;
            }
        }
        // With everything locked the first entry is taken, so the page still has a soldier to
        // show.
        if (!unit && !list.empty()) {
            unit = list.front();
        }
    }
    // Nothing can be trained here: the panel is told to show no soldier, and no selection event is
    // fired.
    if (!unit) {
        if (_goCreate) {
            _goCreate->ShowUI(_build->BuildingId(), nullptr, Face::None);
        }
        return;
    }
    Select(unit);
}

void UIProduceFactorySlg::OnSelectSlgUnitItem(const std::shared_ptr<SlgUnitData>& unit) {
    // A null soldier, or one that comes before a building is set, leaves the current selection
    // untouched.
    if (unit && _build) {
        _unitData = unit;
        if (_goList) {
            _goList->Highlight(unit);
        }
        UpdateMultiCreate();
    }
}

void UIProduceFactorySlg::UpdateMultiCreate() {
    if (!_goCreate || !_build || !_unitData) {
        return;
    }
    Face candidate = Face::None;
    if (_build->IsProducingSoldierQueue()) {
        candidate = Face::Producing;
    } else if (_build->IsProduceOverSoldierQueue()) {
        candidate = Face::ProduceOver;
    }
    // The batch faces belong only to the batch's own soldier. With type 12 in production,
    // selecting type 12 gives Producing, while type 13 falls through to StartProduce or Lock.
    if (candidate != Face::None && _unitData->TypeId() == _build->ProducingSoldierQueueType()) {
        _goCreate->ShowUI(_build->BuildingId(), _unitData, candidate);
        return;
    }
    ShowLockOrStartProduce();
}

void UIProduceFactorySlg::ShowLockOrStartProduce() {
    // Uses the panel, building and soldier unchecked; UpdateMultiCreate has tested all three
    // before calling.
    _goCreate->ShowUI(_build->BuildingId(), _unitData, _unitData->AcademyUnlock ? Face::StartProduce : Face::Lock);
}

void UIProduceFactorySlg::Reselect() {
    // The list is rebuilt before the selection, because Select highlights a cell in it.
    if (_goList) {
        _goList->UpdateList(_build);
    }
    auto unit = QueueUnit();
    Select(unit ? unit : _unitData);
}

void UIProduceFactorySlg::OnPromoteClick(const std::shared_ptr<SlgUnitData>& unit) {
    if (!unit || !_build) {
        return;
    }
    // A building with a batch can't take a promotion, so the tap ends in a message before anything
    // is looked up.
    if (_build->IsExistSoldierQueue()) {
        DialogsPort::Current()->ShowMessage(kQueueBusy, static_cast<int32_t>(EMessageTipsStyle::IDLE));
        return;
    }
    SlgUnitMgr& soldiers = *SlgUnitMgr::Instance();
    auto owned = soldiers.GetUnitDataByConfigType(unit->TypeId());
    auto target = unit->LocalConfig() ? soldiers.GetPromoteOnceData(unit->LocalConfig()->unit_type) : nullptr;
    // Both sides are needed: soldiers in stock to promote from, and a target level for their unit
    // type.
    if (!owned || !target) {
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        UIPromote::RegisterClass();
        auto ctx = std::make_shared<UIContex>();
        // UIPromote::InitConfig reads these by position and exact type: owned soldiers, target,
        // building id. The id is spelled int64_t because a std::any holding another integer type
        // would not match there and would give the fallback 0.
        ctx->args = {std::any(std::move(owned)), std::any(std::move(target)), std::any(int64_t{_build->BuildingId()})};
        mgr->OpenUI<UIPromote>(ctx);
    }
}

}  // namespace wendle
