// The war room: its tabs, the rally page and the warning page.
#include "worldmap/ui/warroom/UISlgWar.h"

#include <any>
#include <string>
#include <utility>

#include "engine/core/GlobalState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/warroom/SlgAssembleCell.h"
#include "worldmap/ui/warroom/UISlgEarlyWarningItem.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

constexpr const char* kAssemblePage = "goAssembleNode";                               ///< the rally page
constexpr const char* kWarningPage = "goWarningNode";                                 ///< the warning page
constexpr const char* kAssembleCell = "goAssembleNode/svList/goList/goAssembleCell";  ///< the rally row template
constexpr const char* kWarningCell = "goWarningNode/UISlgEarlyWarningItem";           ///< the warning row template

/// The war room made last, held weakly and cleared when it is disposed.
struct WarRoomInstance {
    eng::Ref<UISlgWar> instance;
};

// A null page gives a null mark, and SetShown does nothing for null, so callers can chain the two
// without testing either.
eng::SceneObject* EmptyMark(eng::SceneObject* page) { return page ? page->FindChild("goEmpty") : nullptr; }

}  // namespace

// The room's widgets, each named once: the close and description buttons, the two tabs, the rally page with the
// list's row template, and the warning page with its list and its row template.
const BindTable<UISlgWar>& UISlgWar::Bindings() {
    // The table is built on the first call and then kept for the whole run, so the reference
    // handed out stays valid.
    static const BindTable<UISlgWar> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgWar;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnDes", &U::OnClickDes),
            Bind::Widget(eng::WidgetRow{"goTabs", K::Registered, "TabButtonGroup"}, &U::_goTabs),
            Bind::Object(kAssemblePage, &U::_goAssembleNode),
            Bind::Object(kWarningPage, &U::_goWarningNode),
            Bind::Widget(eng::WidgetRow{"goWarningNode/ScrollView", K::Registered, "ScrollViewFiller"}, &U::_svfEW),
            Bind::Widget(eng::WidgetRow{kAssembleCell, K::Registered, "SlgAssembleCell"}, &U::_goAssembleCell),
            Bind::Widget(eng::WidgetRow{kWarningCell, K::Registered, "UISlgEarlyWarningItem"}, &U::_ewItem),
        };
    }();
    return table;
}

// How the widgets are laid out: two tabs; each page's empty note; the rallies one below the other in a scroll view,
// as the warnings are, tall enough for two cells; and the two row templates with their own widgets.
const LayoutHintTable& UISlgWar::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow tabs = HintFor("goTabs");
        tabs.tabs = 2;
        tabs.tabType = "TabButton";
        // The row template sits below this path, in goList, which gets the vertical layout group.
        // Cells copied next to the template are therefore stacked by the same group.
        const std::string rallies = std::string(kAssemblePage) + "/svList";
        eng::WidgetRow ralliesView{rallies, K::Registered, "ScrollRect"};
        ralliesView.lines = 9;
        LayoutHintTable t{
            std::move(tabs),
            HintFor(kAssemblePage),
            eng::WidgetRow{std::string(kAssemblePage) + "/goEmpty", K::Go, {}},
            std::move(ralliesView),
            eng::WidgetRow{rallies + "/goList", K::Go, {}, {"VerticalLayoutGroup"}},
            HintFor(kWarningPage),
            eng::WidgetRow{std::string(kWarningPage) + "/goEmpty", K::Go, {}},
        };
        Append(t, PartHints(SlgAssembleCell::Widgets(kAssembleCell), kAssembleCell));
        Append(t, PartHints(UISlgEarlyWarningItem::Widgets(kWarningCell), kWarningCell));
        return t;
    }();
    return hints;
}

void UISlgWar::RegisterClass() {
    // The binding table names SlgAssembleCell as a registered widget kind, so the cell's type is
    // declared together with the dialog that uses it.
    SlgAssembleCell::RegisterClass();
    RegisterBoundWithHints<UISlgWar, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

UISlgWar* UISlgWar::Instance() {
    UISlgWar* war = eng::Global<WarRoomInstance>().instance.get();
    // Null covers a room that was never made or has already cleared itself in Dispose; the
    // disposed() test covers one that is still referenced here but already closed.
    return war && !war->disposed() ? war : nullptr;
}

// The tab listener is added here rather than in OnUIEnable, because enabling can happen several
// times for one room and each extra listener would run OnTabClick again for a single click.
void UISlgWar::Awake() {
    CGameUI::Awake();
    eng::Global<WarRoomInstance>().instance = this;
    if (TabButtonGroup* tabs = _goTabs.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UISlgWar::OnTabClick));
    }
    // The warning template is only a source for list rows, so it is hidden from the start. The
    // rally template is hidden later, at the end of SetAssembleInfo.
    warroom::SetShown(_ewItem.get(), false);
}

void UISlgWar::Dispose(bool disposing) {
    (void)disposing;
    eng::Ref<UISlgWar>& held = eng::Global<WarRoomInstance>().instance;
    // Only the room that holds the slot may clear it. If room A is followed by room B, B has taken
    // the slot in Awake, and disposing A afterwards must leave B reachable through Instance.
    if (held.get() == this) {
        held = nullptr;
    }
}

void UISlgWar::OnUIEnable() {
    CGameUI::OnUIEnable();
    // An open request reaching the shown dialog enables it again: its handlers are registered once.
    CEventManager::UnregEventHandler(this);
    // A rally answer fills the cells whichever tab is shown. This does not bring the page up,
    // since SetAssembleInfo never shows the page node itself; only SetInfo does.
    RegEventHandler<CEvent::SlgAssembleSuccess>(
        [this](const EventSender&, const CEvent::SlgAssembleSuccess&) { SetAssembleInfo(); });
    RegEventHandler<CEvent::SlgEarlyWarningSuccess>([this](const EventSender&, const CEvent::SlgEarlyWarningSuccess&) {
        // The warnings can be skipped while their tab is hidden, because choosing that tab runs
        // RefreshEarlyWarning through SetInfo anyway.
        if (_curShowIndex == kWarningTab) {
            RefreshEarlyWarning();
        }
    });
    // On the first opening _curShowIndex is -1, so the click passes the guard in OnTabClick and
    // the rally page is set up. A room enabled again while it stands on the warnings goes back to
    // the rallies.
    OnTabClick(kRallyTab);
}

void UISlgWar::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgWar::OnTabClick(int32_t index) {
    // The tab group's own index decides what counts as selected; the stored index stands in only
    // when no group is bound. On the first opening the group may already be at 0, so the test for
    // -1 is what still lets tab 0 build its page.
    const int32_t current = _goTabs ? _goTabs->CurIndex() : _curShowIndex;
    if (index == current && _curShowIndex != -1) {
        return;
    }
    if (TabButtonGroup* tabs = _goTabs.get()) {
        tabs->SetCurIndex(index);
    }
    // Stored before SetInfo, which picks the page from this field.
    _curShowIndex = index;
    SetInfo();
}

// Both pages are hidden first, so at most one ends up visible. A player without an alliance (union
// id 0) who chooses the rally tab sees neither.
void UISlgWar::SetInfo() {
    warroom::SetShown(_goAssembleNode.get(), false);
    warroom::SetShown(_goWarningNode.get(), false);
    if (_curShowIndex == kWarningTab) {
        warroom::SetShown(_goWarningNode.get(), true);
        RefreshEarlyWarning();
        return;
    }
    if (_curShowIndex == kRallyTab && SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId() != 0) {
        warroom::SetShown(_goAssembleNode.get(), true);
        // This only sends the request. The rows change when SlgAssembleSuccess arrives, and until
        // then the page keeps the cells of the last fill.
        SlgMapTileMgr::Instance()->MsgReqSlgAssemble();
    }
}

void UISlgWar::SetAssembleInfo() {
    SlgMapTileMgr::ClearEarlyJiJieRed();
    const std::vector<std::shared_ptr<AssembleData>> rallies = SlgMapTileMgr::Instance()->AssembleDatasInOrder();
    warroom::SetShown(EmptyMark(_goAssembleNode.get()), rallies.empty());
    // Hiding the whole pool first takes care of a list that became shorter: with five pooled cells
    // and three rallies, cells 0 to 2 are activated again below and cells 3 and 4 stay hidden.
    for (const eng::Ref<SlgAssembleCell>& cell : _listAssembleCells) {
        warroom::SetShown(cell.get(), false);
    }
    eng::SceneObject* temp = _goAssembleCell.get();
    // The count may not exceed rallies.size(), because the loop indexes rallies with it.
    const size_t shown = rallies_.Take(rallies.size());
    for (size_t i = 0; i < shown; ++i) {
        // A pool slot can read as null when its object is gone. Such a slot is filled again in
        // place, so cell i keeps showing rally i.
        SlgAssembleCell* cell = i < _listAssembleCells.size() ? _listAssembleCells[i].get() : nullptr;
        if (!cell) {
            eng::SceneObject* copy = temp ? eng::Instantiate(*temp, temp->transform().parent()) : nullptr;
            cell = copy ? copy->GetComponent<SlgAssembleCell>() : nullptr;
            if (!cell) {
                // A template without a cell cannot list anything: the rallies past the pool stay unlisted.
                break;
            }
            if (i < _listAssembleCells.size()) {
                _listAssembleCells[i] = cell;
            } else {
                _listAssembleCells.emplace_back(cell);
            }
        }
        // Needed for both kinds of cell: pooled ones were hidden above, and a new one may be
        // copied from a template that an earlier fill left inactive.
        cell->GameObject().SetActive(true);
        cell->SetInfo(rallies[i]);
    }
    warroom::SetShown(temp, false);
}

void UISlgWar::RefreshEarlyWarning() {
    SlgPathInfoManager::ClearEarlyWarningRed();
    // This is a reference to the manager's own list, so dropping arrived marches changes the cache
    // and not a copy. A march with a PathTime() of 0 goes, one with 1 stays.
    std::vector<PathInfo>& list = SlgPathInfoManager::Instance()->GetEarlyWarningPaths();
    warroom::DropArrived(list);
    // Tested after the drop, so a list that held only arrived marches shows the empty note.
    warroom::SetShown(EmptyMark(_goWarningNode.get()), list.empty());
    // The rows get their own copies of the marches, so later changes to the manager's list cannot
    // move or remove what the scroll view is showing.
    warnings_.clear();
    for (const PathInfo& path : list) {
        warnings_.push_back(std::make_shared<PathInfo>(path));
    }
    if (ScrollViewFiller* svf = _svfEW.get()) {
        svf->SetTemplate(_ewItem.get());
        svf->SetItemsParams(ScrollItemList(warnings_));
        // Each refresh returns the list to its top, also one set off by a server event while the
        // player is scrolling.
        svf->SkipToIndex(0);
        svf->RefreshItems(true);
    }
}

void UISlgWar::OnClickDes() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogTopData(Localization::GetText("slg_map_text_86"), Localization::GetText("slg_map_text_87")))));
    }
}

// The argument-free Dispose comes from the base class. The using-declaration in the class keeps it
// visible, since the Dispose(bool) override would otherwise hide it.
void UISlgWar::OnClickClose() { Dispose(); }

}  // namespace wendle
