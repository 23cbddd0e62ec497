// The base store dialog: its parts, the opening rule, the page switch and its reactions while shown.
#include "player/ui/UIStore.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/catalog/HomeBaseEvents.gen.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "player/ui/UIStoreBuyItem.h"
#include "player/ui/UIStoreBuyList.h"
#include "player/ui/UIStoreMenuItem.h"
#include "player/ui/UIStoreMenuList.h"
#include "player/ui/UIStoreResBar.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs the base store as one dialog with two faces, a category menu and a goods page, of which
// SwitchList shows one at a time. A chosen category either opens its page at once or, for
// EResource and EBase, first asks the server and opens when the shop list event arrives.
// `_curStoreType` remembers the current face and decides how purchases and map events are
// answered. The live dialog is kept in engine-wide state, through which the static entry points
// SwitchIndex and ShowStore reach it.
constexpr const char* kMenu = "goScroll1";     ///< the menu
constexpr const char* kPage = "goScroll2";     ///< the buy page
constexpr const char* kCards = "_traContent";  ///< the buy page's grid of cards, below the page

/// `_instance`: the live dialog.
struct StoreInstance {
    UIStore* live = nullptr;
};

// Gives an empty reference when the object is missing or lacks the component, so users of the
// parts test them before each call.
template <class C>
eng::Ref<C> PartOn(const eng::Ref<eng::SceneObject>& o) {
    return eng::Ref<C>(o ? o->GetComponent<C>() : nullptr);
}

bool IsBuildingPage(EStoreItemType t) { return UIStoreBuyItem::IsBuilding(t); }

}  // namespace

// The store's widgets, each named once: the return button, the title, the close button, the category menu with its
// six items (each carrying its category as a layout value), the goods page with its hidden card template, and the
// resource bar.
const BindTable<UIStore>& UIStore::Bindings() {
    using K = eng::WidgetKind;
    using U = UIStore;
    // The last row has a null member pointer: the card grid has to exist in the layout, but the
    // dialog keeps no reference to it. The cast gives the null pointer the type that the row
    // expects.
    static const BindTable<U> table{
        Bind::Button("btnReturn", &U::_btnReturn, &U::OnReturnClick),
        Bind::Text("txtTitle", &U::_txtTile),
        Bind::OnClick("btnClose", &U::OnCloseClick),
        Bind::Widget(eng::WidgetRow{kMenu, K::Registered, "UIStoreMenuList"}, &U::_goScroll1),
        Bind::Widget(eng::WidgetRow{kPage, K::Registered, "UIStoreBuyList"}, &U::_goScroll2),
        Bind::Widget(eng::WidgetRow{"goRes", K::Registered, "UIStoreResBar"}, &U::_goRes),
        Bind::Widget(eng::WidgetRow{std::string(kPage) + "/" + kCards, K::Go, {}},
                     static_cast<eng::SceneObject * U::*>(nullptr)),
    };
    return table;
}

// How the widgets are laid out: the menu wired to its six items, each naming the store it opens, and the buy page wired
// to its card template, saved hidden and greyable, its cards standing in a grid in the page's content, as the authored
// layout has them (without the grid every card copied from the template kept its place, one over the other).
const LayoutHintTable& UIStore::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string menuPath = kMenu;
        const std::string cardPath = std::string(kPage) + "/goBuyItem";
        // Pairs each menu button with the name of the EStoreItemType value it opens. The order
        // matters, since `paths` is filled in the same order and the loop further down joins the
        // two lists by index.
        const std::vector<std::pair<const char*, const char*>> items = {
            {"btnResource", "EResource"}, {"btnResourceBuilding", "EResourceBuilding"},
            {"btnBase", "EBase"},         {"btnMilitaryBuilding", "EMilitaryBuilding"},
            {"btnVip", "EVIP"},           {"btnDefendBuilding", "EDefendBuilding"}};
        eng::WidgetRow menu = HintFor(menuPath);
        std::vector<std::string> paths;
        for (const auto& [name, type] : items) {
            paths.push_back(menuPath + "/" + name);
        }
        // The paths are copied here, not moved, because the loop below still reads them to name
        // each item's row.
        menu.refLists = {{"_menuItems", paths}};
        LayoutHintTable t{std::move(menu)};
        for (size_t i = 0; i < items.size(); ++i) {
            eng::WidgetRow item{paths[i], K::Registered, "UIStoreMenuItem"};
            item.values = {{"_storeType", eng::LayoutValue::String(items[i].second)}};
            t.push_back(std::move(item));
        }
        eng::WidgetRow page = HintFor(kPage);
        // Both values are full paths from the dialog's root, `goScroll2/goBuyItem` and
        // `goScroll2/_traContent`, and must equal the names of the rows that describe those
        // widgets.
        page.values = {{"_buyItem", eng::LayoutValue::String(cardPath)},
                       {"_traContent", eng::LayoutValue::String(std::string(kPage) + "/" + kCards)}};
        t.push_back(std::move(page));
        eng::WidgetRow card{cardPath, K::Registered, "UIStoreBuyItem", {"GrayGraphics"}};
        // The template starts inactive so that it does not stand in the page as a card of its own.
        card.inactive = true;
        t.push_back(std::move(card));
        t.push_back(HintWithParts(std::string(kPage) + "/" + kCards, {"GridLayoutGroup"}));
        return t;
    }();
    return hints;
}

void UIStore::RegisterClass() { RegisterBoundWithHints<UIStore, CGameUI>(kResKey, true, Bindings(), LayoutHints()); }

UIStore* UIStore::Instance() { return eng::Global<StoreInstance>().live; }

const char* UIStore::TitleKey(EStoreItemType t) {
    switch (t) {
        case EStoreItemType::None:
            return "ui_bottom_store";
        case EStoreItemType::EResource:
            return "lackresource_buy";
        case EStoreItemType::EResourceBuilding:
            return "ui_buildings_popup_1";
        case EStoreItemType::EBase:
            return "base_label";
        case EStoreItemType::EMilitaryBuilding:
            return "ui_buildings_popup_2";
        case EStoreItemType::EVIP:
            return "store_vip";
        case EStoreItemType::EDefendBuilding:
            return "ui_buildings_popup_3";
    }
    // Reached by a number cast to the enum that matches none of its values, such as a tab index of
    // 9. SwitchList turns the empty key into an empty title instead of looking it up.
    return "";
}

void UIStore::Awake() {
    CGameUI::Awake();
    // The parts are resolved before the menu receives its callback, and the dialog is published as
    // the live one last, so whoever finds it through Instance() gets one whose parts are already
    // set.
    _menuList = PartOn<UIStoreMenuList>(_goScroll1);
    _buyList = PartOn<UIStoreBuyList>(_goScroll2);
    _resBar = PartOn<UIStoreResBar>(_goRes);
    if (UIStoreMenuList* menu = _menuList.get()) {
        menu->Initialize([this](EStoreItemType t) { OnClickStoreType(t); });
    }
    EnableBtnReturn(false);
    eng::Global<StoreInstance>().live = this;
}

void UIStore::OnDestroy() {
    CGameUI::OnDestroy();
    // Cleared only while this dialog is still the live one; if a newer one has taken the place,
    // destroying the older must not wipe it out.
    if (eng::Global<StoreInstance>().live == this) {
        eng::Global<StoreInstance>().live = nullptr;
    }
}

void UIStore::OnUIEnable() {
    CGameUI::OnUIEnable();
    if (uicontext) {
        const auto t = static_cast<EStoreItemType>(uicontext->tabIndex);
        // Dropped first: a later showing of the cached dialog keeps the page it was left on.
        uicontext.reset();
        // Values below 1 mean the menu. EResource and EBase go through OnClickStoreType because
        // their goods have to be requested first, and the remaining categories open their page
        // directly.
        if (static_cast<int32_t>(t) < 1) {
            SwitchList(true, t);
        } else if (t == EStoreItemType::EResource || t == EStoreItemType::EBase) {
            OnClickStoreType(t);
        } else {
            SwitchList(false, t);
        }
    }
    if (UIStoreResBar* bar = _resBar.get()) {
        bar->UpdateResBar();
    }
    CEventManager::UnregEventHandler(this);  // an open request reaching the shown dialog runs this again
    RegEventHandler<CMessageEvent::MsgEventCreateShopList>(
        [this](const EventSender&, const CMessageEvent::MsgEventCreateShopList& e) {
            // Completes what OnClickStoreType began for these two categories: the request changes
            // nothing on screen, and the page is switched here. Lists of other groups are ignored.
            if (e.group == static_cast<int32_t>(EStoreItemType::EResource) ||
                e.group == static_cast<int32_t>(EStoreItemType::EBase)) {
                SwitchList(false, static_cast<EStoreItemType>(e.group));
            }
        });
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnPurchaseSuccess(); });
    RegEventHandler<CEvent::PlayerBaseUpdate>([this](const EventSender&, const CEvent::PlayerBaseUpdate&) {
        if (UIStoreResBar* bar = _resBar.get()) {
            bar->UpdateResBar();
        }
    });
    RegEventHandler<CEvent::UserDataUpdate>([this](const EventSender&, const CEvent::UserDataUpdate&) {
        if (UIStoreResBar* bar = _resBar.get()) {
            bar->UpdateResBar();
        }
    });
    RegEventHandler<CEvent::Prebuild>([this](const EventSender&, const CEvent::Prebuild&) { CloseAbsolute(); });
    RegEventHandler<CEvent::UpdateMapBuffEnd>([this](const EventSender&, const CEvent::UpdateMapBuffEnd&) {
        // Only a building page that is on screen is refilled, with the type it already shows; the
        // menu and the other pages ignore the event.
        if (IsBuildingPage(_curStoreType) && _goScroll2 && _goScroll2->ActiveSelf()) {
            if (UIStoreBuyList* list = _buyList.get()) {
                list->SetShowType(_curStoreType);
            }
        }
    });
}

void UIStore::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CGameUI::OnUIDisable();
}

void UIStore::OnPurchaseSuccess() {
    // EResource and EBase ask the server again, so their page is refilled from the new list, and
    // EVIP stays as it is. Everything else closes the store, including the menu, whose current
    // type is None.
    switch (_curStoreType) {
        case EStoreItemType::EResource:
        case EStoreItemType::EBase:
            OnClickStoreType(_curStoreType);
            break;
        case EStoreItemType::EVIP:
            break;
        default:
            CloseAbsolute();
            break;
    }
}

void UIStore::OnClickStoreType(EStoreItemType st) {
    const auto v = static_cast<int32_t>(st);
    // Only 1 to 6 are categories, so None and stray numbers are dropped before a request or a page
    // switch can use them.
    if (v < 1 || v > 6) {
        return;
    }
    if (st == EStoreItemType::EResource || st == EStoreItemType::EBase) {
        StoreMgr::Instance()->ReqServerConfig(v);  // the page opens with the stored reply
        return;
    }
    SwitchList(false, st);
}

// The return button is shown only with the goods page, since it leads back to the menu. The type
// is stored on both paths, because OnPurchaseSuccess and the map buff handler read it later. The
// menu refreshes its tips, while the goods page is refilled for the type.
void UIStore::SwitchList(bool showMenu, EStoreItemType sit) {
    EnableBtnReturn(!showMenu);
    widget_show::SetShown(_goScroll2.get(), !showMenu);
    widget_show::SetShown(_goScroll1.get(), showMenu);
    _curStoreType = sit;
    if (showMenu) {
        UpdateMenuList();
    } else if (UIStoreBuyList* list = _buyList.get()) {
        list->SetShowType(sit);
    }
    const std::string key = TitleKey(sit);
    widget_show::SetText(_txtTile.get(), key.empty() ? std::string() : Localization::GetText(key));
}

void UIStore::EnableBtnReturn(bool enable) { widget_show::SetShown(_btnReturn.get(), enable); }

void UIStore::UpdateMenuList() {
    if (UIStoreMenuList* menu = _menuList.get()) {
        menu->RefreshTips();
    }
}

void UIStore::OnReturnClick() {
    EnableBtnReturn(false);
    SwitchList(true, EStoreItemType::None);
}

// Does nothing when no store is live. It goes straight to the page, without the server request
// that OnClickStoreType makes for EResource and EBase.
void UIStore::SwitchIndex(int32_t idx) {
    if (UIStore* store = Instance()) {
        store->SwitchList(false, static_cast<EStoreItemType>(idx));
    }
}

eng::Routine UIStore::ShowStore(bool bShow, std::function<void()> done) {
    if (!bShow) {
        if (UIStore* store = Instance()) {
            // Put back on the menu before it is hidden, so the store does not keep the category it
            // was left on.
            store->SwitchList(true, EStoreItemType::None);
            store->GameObject().SetActive(false);
        }
        co_await eng::NextFrame{};
    } else {
        if (CUIManager* mgr = CUIManager::Current()) {
            // Registering here lets the store open even if RegisterPlayerDialogs has not run. The
            // dialog is opened without a context, so the menu is chosen explicitly further down.
            RegisterClass();
            mgr->OpenUI<UIStore>(nullptr, true);
        }
        // Bounded: a store that never comes (no dialog manager, a layout that fails) ends the routine anyway.
        constexpr int kMaxFrames = 600;
        // A store that is already live skips the wait; otherwise the live dialog is looked up
        // again once per frame, for at most 600 frames.
        for (int i = 0; i < kMaxFrames && !Instance(); ++i) {
            co_await eng::NextFrame{};
        }
        // Looked up afresh, because the wait may have ended without a store. In that case nothing
        // is shown, but `done` still runs, so a caller waiting for it is not left hanging.
        if (UIStore* store = Instance()) {
            store->SwitchList(true, EStoreItemType::None);
            store->GameObject().SetActive(true);
        }
        co_await eng::NextFrame{};
    }
    if (done) {
        done();
    }
}

void UIStore::StartShowStore(bool bShow, std::function<void()> done) {
    eng::Engine* engine = eng::Engine::Current();
    // Without an engine there is nothing to run the routine on. `done` is then called at once,
    // inside this call, whereas the routine calls it only after waiting at least one frame.
    if (!engine) {
        if (done) {
            done();
        }
        return;
    }
    engine->Get<eng::RoutineRunner>().Start(ShowStore(bShow, std::move(done)));
}

}  // namespace wendle
