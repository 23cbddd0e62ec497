// The activity center dialog: class and feature tabs, the page switch and the arrival of pages.
#include "activities/ui/center/UIActNewCenter.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/center/UIActItemTab.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIWaiting.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs a two-level tab dialog in which the class tab picks a function, the function's unlocked
// children become feature tabs, and the chosen feature names a page. Each showing runs
// RefreshClassTabs before RefreshActTabs, because the second reads the class index the first
// settles. Class clicks and ended pay events go straight to RefreshActTabs, which moves on to
// SwitchPage when there is a feature to show. SwitchPage toggles pages already asked for or
// requests a new one, whose arrival in OnAttachUI leads back to SwitchPage.
constexpr float kLoadingSeconds = 2;                      ///< the longest the loading screen covers a page load
// Position k belongs to class tab k, so tabs 0 and 2 shown together give 1 | 4 = 5.
constexpr std::array<int32_t, 3> kClassBits = {1, 2, 4};  ///< `_classShowTag` bit of each class tab

constexpr const char* kContainer = "goContainer";     ///< the page host
constexpr const char* kRed = "imgRed";                ///< the badge under a tab
constexpr const char* kClassTabs = "goClassTabs";     ///< the class tab bar
constexpr const char* kContent = "goContent";         ///< the feature tab bar
constexpr const char* kFeatureName = "UIActItemTab";  ///< the feature tab template, in the feature tab bar

/// The feature tab template.
std::string FeatureTab() { return std::string(kContent) + "/" + kFeatureName; }

/// The class tab `k` of the class tab bar.
std::string ClassTab(size_t k) { return std::string(kClassTabs) + "/btnClass" + std::to_string(k); }

/// Binds the badge under a tab to a function's total.
void BindRed(eng::Component* tab, int32_t funcID) {
    // A missing tab, badge child or badge component just leaves the tab without a badge binding.
    eng::SceneObject* red = tab ? tab->GameObject().FindChild(kRed) : nullptr;
    if (RedDotCom* badge = red ? red->GetComponent<RedDotCom>() : nullptr) {
        badge->SetInfo(funcID, "");
    }
}

using widget_show::SetShown;

}  // namespace

// The dialog's widgets, each named once. The page host comes first: both tab bars are drawn over a page whose rows
// reach them.
const BindTable<UIActNewCenter>& UIActNewCenter::Bindings() {
    static const BindTable<UIActNewCenter> table = [] {
        using U = UIActNewCenter;
        using K = eng::WidgetKind;
        BindTable<U> t{
            Bind::Object(kContainer, &U::_goContainer),
            Bind::Widget(eng::WidgetRow{kClassTabs, K::Registered, "TabButtonGroup"}, &U::_tabsClassGroup),
        };
        // The order must match the `btnClass0` to `btnClass2` names and `kClassBits`, since the
        // same index k serves all three.
        const std::array<eng::Ref<TabButton> U::*, 3> classes = {&U::_tabFL, &U::_tabAct, &U::_tabOther};
        for (size_t k = 0; k < classes.size(); ++k) {
            t.push_back(Bind::Widget(eng::WidgetRow{ClassTab(k), K::Btn, {}}, classes[k]));
        }
        Append(t, {
                      Bind::Widget(eng::WidgetRow{kContent, K::Registered, "TabButtonGroup"}, &U::_tabsActItemGroup),
                      Bind::Widget(eng::WidgetRow{FeatureTab(), K::Registered, "UIActItemTab"}, &U::_tabActItem),
                      Bind::OnClick("btnBack", &U::Dispose),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: the page host takes the room left below the tab bars; each tab a tab button with its
// badge under it; the feature tabs are copies of the template, which the bar lays out side by side.
const LayoutHintTable& UIActNewCenter::LayoutHints() {
    static const LayoutHintTable hints = [] {
        const std::string red = std::string("/") + kRed;
        // Holding `red` by reference works because the lambda is used only inside this
        // initialiser, while the string still lives.
        const auto badge = [&red](const std::string& tab) {
            return eng::WidgetRow{tab + red, eng::WidgetKind::Registered, "RedDotCom"};
        };
        eng::WidgetRow container = HintFor(kContainer);
        container.area = true;
        LayoutHintTable rows{std::move(container)};
        for (size_t k = 0; k < kClassBits.size(); ++k) {
            rows.push_back(HintWithParts(ClassTab(k), {"TabButton"}));
            rows.push_back(badge(ClassTab(k)));
        }
        Append(rows, {
                         HintWithParts(kContent, {"HorizontalLayoutGroup"}),
                         HintWithParts(FeatureTab(), {"Button", "TabButton"}),
                         badge(FeatureTab()),
                     });
        return rows;
    }();
    return hints;
}

void UIActNewCenter::RegisterClass() {
    RegisterBoundWithHints<UIActNewCenter, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIActNewCenter::Awake() {
    CGameUI::Awake();
    if (TabButtonGroup* group = _tabsClassGroup.get()) {
        group->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIActNewCenter::OnClassTabClick));
    }
    if (TabButtonGroup* group = _tabsActItemGroup.get()) {
        group->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIActNewCenter::OnActTabClick));
    }
}

void UIActNewCenter::OnUIEnable() {
    RegEventHandler<CEvent::ActEndEvent>([this](const EventSender&, const CEvent::ActEndEvent&) { RefreshActTabs(); });
    RefreshClassTabs();
    RefreshActTabs();
}

// Pairs with OnUIEnable, which subscribes again at each showing.
void UIActNewCenter::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIActNewCenter::RefreshClassTabs() {
    const std::array<std::pair<TabButton*, int32_t>, 3> classes = {
        {{_tabFL.get(), kClassFL}, {_tabAct.get(), kClassAct}, {_tabOther.get(), kClassOther}}};
    FunctionMgr* functions = FunctionMgr::Instance();
    _classShowTag = 0;
    for (size_t k = 0; k < classes.size(); ++k) {
        const auto [tab, id] = classes[k];
        if (functions->IsFuncUnlock(id, false)) {
            SetShown(tab, true);
            BindRed(tab, id);
            _classShowTag |= kClassBits[k];
        } else {
            SetShown(tab, false);
        }
    }
    TabButtonGroup* group = _tabsClassGroup.get();
    if (group) {
        group->SetCurIndex(-1);
        group->ReInit();
    }
    // The selection survives only if the class the player last clicked is still shown. With shown
    // bits 6 and last bit 4, 6 & 4 is not zero and index 2 stays; with shown bits 3 it is zero and
    // a new class is chosen. Before the first click the last bit is 0, so each showing chooses
    // anew. When no class is unlocked the index is left alone.
    if ((_classTabIdx == -1 || (_classShowTag & _classLastTag) == 0) && _classShowTag != 0) {
        // Takes the leftmost class shown: bits 6 lack 1 but contain 2, which gives index 1.
        _classTabIdx = (_classShowTag & 1) ? 0 : (_classShowTag & 2) ? 1 : 2;
    }
    if (group) {
        group->SetCurIndex(_classTabIdx);
    }
}

int32_t UIActNewCenter::ClassFunction() const {
    // An index of -1, when no class was ever selected, also falls through to `kClassFL`.
    return _classTabIdx == 2 ? kClassOther : _classTabIdx == 1 ? kClassAct : kClassFL;
}

void UIActNewCenter::RefreshActTabs() {
    FunctionMgr* functions = FunctionMgr::Instance();
    std::vector<int32_t> ids = functions->GetAllChildFunc(ClassFunction(), false);
    // Walks backwards so that an erase moves only entries already checked, and the display order
    // of the rest is kept. The test comes before the decrement: three ids give i = 2, 1, 0, and an
    // empty list never enters the loop.
    for (size_t i = ids.size(); i-- > 0;) {
        const JCFunctionData* row = functions->GetFunctionCfg(ids[i]);
        if (!row || !functions->IsFuncUnlock(row->funcID(), false)) {
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    _actFunIds = std::move(ids);

    TabButtonGroup* group = _tabsActItemGroup.get();
    if (!group) {
        return;
    }
    group->ReInit();
    // Buttons are reused between rebuilds: all are hidden first and the loop shows only those it
    // needs, so going from five features to three leaves two hidden.
    group->HideAll();
    for (size_t i = 0; i < _actFunIds.size(); ++i) {
        const int32_t id = _actFunIds[i];
        TabButton* button = group->GetTabButton(static_cast<int32_t>(i));
        // Copies the template only when the bar has no button for this position. The group is
        // initialised again afterwards so that it takes in the new child.
        if (!button && _tabActItem) {
            eng::SceneObject* copy = eng::Instantiate(_tabActItem->GameObject(), &group->GameObject().transform());
            button = copy ? copy->GetComponent<TabButton>() : nullptr;
            group->ReInit();
        }
        if (!button) {
            eng::Logger::Write(eng::LogType::Error, "UIActNewCenter: the feature tab template is missing");
            break;
        }
        SetShown(button, true);
        JCFunctionData* row = functions->GetFunctionCfg(id);
        std::string label = row ? row->name() : std::string();
        // A pay event is captioned with its activity's configured name; without a config the
        // function row's name stays.
        if (row && UIActItemTab::IsPayEvent(id)) {
            if (const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(row->ActivityID())) {
                label = config->ActName();
            }
        }
        UIActItemTab* item = button->GetComponent<UIActItemTab>();
        if (item && item->txtName) {
            item->txtName->SetText(label);
        }
        BindRed(button, id);
        if (item) {
            // Needed on every rebuild, even for an unchanged id: a tab stops its countdown when it
            // is disabled, and SetFun is what starts it again. It therefore comes after the tab is
            // shown.
            item->SetFun(id);
        }
    }
    group->SetCurIndex(-1);
    group->ReInit();
    // The clamp below needs at least one id; with none its upper bound would be -1, under its
    // lower bound 0, which `std::clamp` does not allow.
    if (_actFunIds.empty()) {
        return;
    }
    // Turns "none" (-1) into the first tab and pulls an index past the end back: 4 becomes 2 when
    // three features remain.
    _lastActIdx = std::clamp<int32_t>(_lastActIdx, 0, static_cast<int32_t>(_actFunIds.size()) - 1);
    group->SetCurIndex(_lastActIdx);
    SwitchPage(_actFunIds[static_cast<size_t>(_lastActIdx)]);
}

void UIActNewCenter::OnClassTabClick(int32_t k) {
    if (k == _classTabIdx || k < 0 || k >= static_cast<int32_t>(kClassBits.size())) {
        return;
    }
    _classTabIdx = k;
    // Set only here, so it records the player's own choice and not one made by RefreshClassTabs.
    _classLastTag = kClassBits[static_cast<size_t>(k)];
    if (TabButtonGroup* group = _tabsClassGroup.get()) {
        group->SetCurIndex(k);
    }
    // Forgets the position held in the previous class, so the rebuild opens the first feature of
    // the new one.
    _lastActIdx = -1;
    RefreshActTabs();
}

void UIActNewCenter::OnActTabClick(int32_t k) {
    TabButtonGroup* group = _tabsActItemGroup.get();
    if (!group || k == group->CurIndex() || _actFunIds.empty()) {
        return;
    }
    _lastActIdx = std::clamp<int32_t>(k, 0, static_cast<int32_t>(_actFunIds.size()) - 1);
    group->SetCurIndex(k);
    SwitchPage(_actFunIds[static_cast<size_t>(_lastActIdx)]);
}

void UIActNewCenter::SwitchPage(int32_t funId) {
    // A pending entry counts as found: the other pages are hidden and nothing appears until the
    // page arrives. Empty references are skipped in the loop.
    if (_funAttachs.contains(funId)) {
        for (auto& [id, page] : _funAttachs) {
            if (UIAttach* p = page.get()) {
                SetShown(p, id == funId);
            }
        }
        return;
    }
    // The empty entry marks the page as asked for: a second choice of the tab loads nothing more, and a page that
    // never arrives leaves its tab empty for the dialog's life.
    _funAttachs.emplace(funId, eng::Ref<UIAttach>());
    if (_lastActIdx < 0 || static_cast<size_t>(_lastActIdx) >= _actFunIds.size()) {
        return;
    }
    // The row comes from the selection, not from `funId`, so a caller asking for a new page must
    // set `_lastActIdx` to that function's position first. RefreshActTabs and OnActTabClick both
    // do.
    JCFunctionData* row = FunctionMgr::Instance()->GetFunctionCfg(_actFunIds[static_cast<size_t>(_lastActIdx)]);
    const std::string page = row ? row->subUiName() : std::string();
    if (page.empty()) {
        return;
    }
    UIWaiting::Waiting(std::string(UIWaiting::DefaultHint), kLoadingSeconds);
    auto ctx = std::make_shared<UIContex>();
    // The row cannot be null here, as a null row gives an empty page name and has returned above.
    // This id is the key under which OnAttachUI files the page.
    ctx->tabIndex = row->funcID();
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->AttachUI(page, this, _goContainer.get(), {}, std::move(ctx));
    }
}

void UIActNewCenter::OnAttachUI(UIAttach* uiAttach) {
    // Comes before the checks so that a failed load also ends the waiting screen.
    UIWaiting::WaitingClose();
    if (!uiAttach) {
        return;
    }
    // Without a context there is no function id to file the page under, so it is hidden and not
    // cached.
    if (!uiAttach->uicontext) {
        SetShown(uiAttach, false);
        return;
    }
    const int32_t id = uiAttach->uicontext->tabIndex;
    // Must precede SwitchPage, which then finds the entry filled, shows this page and hides the
    // others instead of sending a request.
    _funAttachs[id] = eng::Ref<UIAttach>(uiAttach);
    SwitchPage(id);
}

}  // namespace wendle
