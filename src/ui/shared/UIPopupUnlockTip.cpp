// The unlock confirmation pop-up.
#include "ui/shared/UIPopupUnlockTip.h"

#include <utility>

#include "app/ports/BagMgrPort.h"
#include "config/items/CItemData.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemIcon.h"

namespace wendle {
namespace {

// Fills a single confirmation pop-up from one shared record of title, text, costs and callback.
// Show writes that record first, then either refills the loaded instance or has the UI manager
// open one, whose OnUIEnable leads to the same ShowContent. ShowContent draws one cell per cost
// and works out _isEnough, which OnClickUnlock tests before it closes the pop-up and runs the
// stored callback. Awake publishes the instance in the record and OnDestroy withdraws it, so Show
// can tell which of its two paths to take.
struct UnlockState {
    eng::Ref<UIPopupUnlockTip> _instance;  ///< the loaded pop-up
    std::function<void()> _callback;       ///< the unlock
    std::string _title;                    ///< title text
    std::string _content;                  ///< content text
    std::vector<JCItemData> _showData;     ///< the costs
};

UnlockState& State() { return eng::Global<UnlockState>(); }

void RegisterCell(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using C = UIPopupUnlockTipCell;
    table.Register<C>(
        "UIPopupUnlockTipCell",
        {ComponentRef<C, ItemIcon>(
             "goItemIcon", "ItemIcon", [](const C& c) { return c.goItemIcon.get(); },
             [](C& c, ItemIcon* i) { c.goItemIcon = i; }),
         ComponentRef<C, eng::Text>(
             "txtName", "Text", [](const C& c) { return c.txtName.get(); }, [](C& c, eng::Text* t) { c.txtName = t; }),
         ComponentRef<C, eng::Text>(
             "txtCount", "Text", [](const C& c) { return c.txtCount.get(); },
             [](C& c, eng::Text* t) { c.txtCount = t; })});
}

// Runs during static initialisation; the returned value only gives the lambda something to
// initialise.
[[maybe_unused]] const bool kRegistered = [] {
    eng::UiTypeTable::Ship(&RegisterCell);
    UIPopupUnlockTip::RegisterClass();
    return true;
}();

}  // namespace

// The pop-up's widgets, each named once: the title, the content, the cost cell template and its parent, and the close
// and unlock buttons.
const BindTable<UIPopupUnlockTip>& UIPopupUnlockTip::Bindings() {
    // Built on the first call, which matters because RegisterClass already asks for the table
    // during static initialisation, when a table at namespace scope in another file might not
    // exist yet.
    static const BindTable<UIPopupUnlockTip> table = [] {
        using U = UIPopupUnlockTip;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),       Bind::Text("txtContent", &U::_txtContent),
            Bind::Part("goCostTemp", &U::_costItemTemp), Bind::Object("goContent", &U::_costItemContent),
            Bind::OnClick("btnClose", &U::Close),        Bind::OnClick("btnUnlock", &U::OnClickUnlock),
        };
    }();
    return table;
}

void UIPopupUnlockTip::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupUnlockTip, CGameUI>(kResKey, true, Bindings());
}

void UIPopupUnlockTip::Show(const std::string& title, const std::string& content, std::vector<JCItemData> cost,
                            std::function<void()> callback) {
    UnlockState& s = State();
    // The record must be complete before the pop-up is touched, as ShowContent reads its texts and
    // costs from nowhere else. A second Show replaces the earlier callback, which is then dropped
    // without being called.
    s._title = title;
    s._content = content;
    s._showData = std::move(cost);
    s._callback = std::move(callback);
    if (UIPopupUnlockTip* dlg = s._instance.get(); dlg && !dlg->disposed()) {
        dlg->ShowContent();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopupUnlockTip>(nullptr, false);
    }
}

UIPopupUnlockTip* UIPopupUnlockTip::Instance() { return State()._instance.get(); }

void UIPopupUnlockTip::Awake() {
    CGameUI::Awake();
    // The template serves only as the source for clones, so it stays hidden and ShowContent
    // activates each clone itself.
    if (_costItemTemp) {
        _costItemTemp->GameObject().SetActive(false);
    }
    State()._instance = this;
}

void UIPopupUnlockTip::OnUIEnable() { ShowContent(); }

void UIPopupUnlockTip::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Returns an existing cell or appends exactly one, so callers must ask for indexes in rising order
// from 0: with two cells, index 2 creates the third. Null means no cell can be shown for that
// index.
UIPopupUnlockTipCell* UIPopupUnlockTip::Cell(size_t i) {
    if (i < _listItem.size()) {
        return _listItem[i].get();
    }
    if (!_costItemTemp || !_costItemContent) {
        return nullptr;
    }
    auto* cell = eng::Instantiate(*_costItemTemp, &_costItemContent->transform());
    _listItem.emplace_back(cell);
    return cell;
}

void UIPopupUnlockTip::ShowContent() {
    if (disposed()) {
        return;
    }
    if (!IsShow()) {
        GameObject().SetActive(true);  // the activation runs `OnUIEnable`, which comes back here
        return;
    }
    const UnlockState& s = State();
    // Each fill starts from true and can only lower the flag, so an empty cost list leaves the
    // unlock allowed.
    _isEnough = true;
    if (_txtTitle) {
        _txtTitle->SetText(s._title);
    }
    if (_txtContent) {
        _txtContent->SetText(s._content);
    }
    // Cells are kept between fills, so a shorter list must not show old rows: after three costs, a
    // fill with one leaves the second and third cells hidden.
    for (const auto& c : _listItem) {
        if (c) {
            c->GameObject().SetActive(false);
        }
    }
    std::shared_ptr<BagMgrPort> bag = BagMgrPort::Current();
    for (size_t i = 0; i < s._showData.size(); ++i) {
        const JCItemData& cost = s._showData[i];
        UIPopupUnlockTipCell* cell = Cell(i);
        if (!cell) {
            break;  // a layout without the template shows no costs (the check below still runs)
        }
        cell->GameObject().SetActive(true);
        std::shared_ptr<CItemData> item = CItemData::Create(cost);
        if (ItemIcon* icon = cell->goItemIcon.get()) {
            icon->Show(item);
            icon->SetCountEnable(false);
        }
        if (eng::Text* t = cell->txtName.get()) {
            t->SetText(item ? item->Name() : std::string());
        }
        const int64_t owned = bag->GetResNum(cost.BigType(), cost.id);
        // The colour and the flag follow the bag's own check, while the owned number is only for
        // display: 5 owned of 8 reads "5/8".
        const bool enough = bag->CheckResEnough(&cost);
        if (eng::Text* t = cell->txtCount.get()) {
            t->SetText(std::to_string(owned) + "/" + std::to_string(cost.number));
            t->SetColor(enough ? eng::Color(0, 1, 0, 1) : eng::Color(1, 0, 0, 1));
        }
        if (!enough) {
            _isEnough = false;
        }
    }
    // Costs the layout has no cell for still count against the unlock.
    for (size_t i = _listItem.size(); i < s._showData.size(); ++i) {
        // Without a template and with two costs, the loop above stops at index 0, no cell exists,
        // and both costs are checked here.
        if (!bag->CheckResEnough(&s._showData[i])) {
            _isEnough = false;
        }
    }
}

void UIPopupUnlockTip::OnClickUnlock() {
    if (!_isEnough) {
        UIPopupTips::Show(Localization::GetText("not_enough_resource_tip"));
        return;
    }
    // A copy: the callback may show the pop-up again with a new one.
    std::function<void()> callback = State()._callback;
    // Closing comes before the callback; the other way round, content that the callback had just
    // shown through Show would be closed again.
    Close();
    if (callback) {
        callback();
    }
}

void UIPopupUnlockTip::OnDestroy() {
    CGameUI::OnDestroy();
    UnlockState& s = State();
    // Clears the slot only if it names this object or is already empty, so a newer pop-up that
    // registered itself in Awake keeps its entry.
    if (s._instance.get() == this || !s._instance) {
        s._instance = nullptr;
    }
}

}  // namespace wendle
