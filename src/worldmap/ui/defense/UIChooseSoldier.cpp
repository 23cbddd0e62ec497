// The soldier choice of a march request.
#include "worldmap/ui/defense/UIChooseSoldier.h"

#include <algorithm>
#include <any>
#include <string>

#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/ScrollRect.h"
#include "events/CEventManager.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/ui/march/ChooseSoldierItem.h"
#include "worldmap/ui/march/MarchContext.h"

namespace wendle {
namespace {

constexpr const char* kItem = "goChooseSoldierItem";  ///< the row template

}  // namespace

// The dialog's widgets, each named once: the close and confirm buttons, the list and the row template.
const BindTable<UIChooseSoldier>& UIChooseSoldier::Bindings() {
    static const BindTable<UIChooseSoldier> table = [] {
        using U = UIChooseSoldier;
        return BindTable<U>{Bind::OnClick("btnClose", &U::OnBtnClose), Bind::OnClick("btnSure", &U::OnBtnSure),
                            Bind::Widget(eng::WidgetRow{"svList", eng::WidgetKind::Svf, {}}, &U::_scrollRect),
                            Bind::Part(kItem, &U::_chooseSoldierItem)};
    }();
    return table;
}

// How the widgets are laid out: the row template the rows are copied from is saved hidden, with its own rows.
const LayoutHintTable& UIChooseSoldier::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t = PartHints(ChooseSoldierItem::Widgets(kItem), kItem);
        t.front().inactive = true;
        return t;
    }();
    return hints;
}

void UIChooseSoldier::RegisterClass() {
    RegisterBoundWithHints<UIChooseSoldier, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIChooseSoldier::OnUIEnable() {
    CGameUI::OnUIEnable();
    _reqMarchData = MarchDataOf(uicontext.get());
    _onSureAction = nullptr;
    if (uicontext && !uicontext->args.empty()) {
        if (const auto* action = std::any_cast<SureAction>(&uicontext->args.front())) {
            _onSureAction = *action;
        }
    }
    SetInfo();
}

void UIChooseSoldier::OnUIDisable() {
    CancelInvoke();
    CEventManager::UnregEventHandler(this);
}

void UIChooseSoldier::SetInfo() {
    if (!_reqMarchData) {
        return;  // nothing to fill: the list stays empty and confirming only closes
    }
    _slgUnitDatas = SlgUnitMgr::Instance()->GetUnitDataList();
    ChooseSoldierItem* source = _chooseSoldierItem.get();
    eng::RectTransform* content = _scrollRect ? _scrollRect->content() : nullptr;
    if (!source || !content) {
        return;
    }
    for (const auto& unit : _slgUnitDatas) {
        ChooseSoldierItem* row = eng::Instantiate(*source, content);
        if (!row) {
            continue;
        }
        rows_.emplace_back(row);
        row->GameObject().SetActive(true);
        row->SetInfo(unit, [this](const std::shared_ptr<Soldier>& soldier) { OnSelect(soldier); });
    }
}

void UIChooseSoldier::OnSelect(const std::shared_ptr<Soldier>& soldier) {
    if (!soldier || !_reqMarchData) {
        return;
    }
    const auto it = std::find_if(_soldierDic.begin(), _soldierDic.end(),
                                 [&](const auto& entry) { return entry.first == soldier->type; });
    if (soldier->number < 1) {
        // A type at 0 is no part of the choice, and leaves the request at once: its row's record would read 0, and a
        // count of 0 would go to the server. A row's first report (and the slider's echo of a press) is such a 0.
        if (it == _soldierDic.end()) {
            return;
        }
        _soldierDic.erase(it);
    } else if (it != _soldierDic.end()) {
        it->second = soldier;
    } else {
        _soldierDic.emplace_back(soldier->type, soldier);
    }
    _reqMarchData->soldier.clear();
    for (const auto& [type, chosen] : _soldierDic) {
        _reqMarchData->soldier.push_back(chosen);
    }
}

void UIChooseSoldier::OnBtnSure() {
    if (_onSureAction) {
        _onSureAction(_reqMarchData);
    }
    Invoke(&UIChooseSoldier::OnBtnClose, kCloseDelay);
}

void UIChooseSoldier::OnBtnClose() { Dispose(); }

}  // namespace wendle
