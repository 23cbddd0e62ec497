// The world map's heads-up display: creation on the hall's steps, the child widgets, the map's buttons and leaving.
#include "worldmap/ui/hud/UISlgMain.h"

#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/hud/UISlgMainCom.h"
#include "worldmap/ui/hud/UISlgMapPosArrow.h"
#include "worldmap/ui/hud/UISlgPos.h"
#include "worldmap/ui/hud/UISlgTiLiInfo.h"
#include "worldmap/ui/warroom/UISlgQueue.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

constexpr const char* kQueue = "goQueue";    ///< the march queue panel
constexpr const char* kPos = "btnPos";       ///< the position panel
constexpr const char* kTarget = "goTarget";  ///< the target mark, the last bound widget

using widget_show::SetShown;
using widget_show::SetText;

struct SlgMainScreen {
    eng::Ref<UISlgMain> _instance;  ///< the HUD made last
};

SlgMainScreen& State() { return eng::Global<SlgMainScreen>(); }

bool OnMap() {
    HallState* hall = HallState::Instance();
    return hall && hall->CurState == EMainState::SlgMap;
}

void OpenByName(const char* name) { DialogsPort::Current()->OpenUI(name, nullptr, false); }

/// The child widgets of `o` and below that are active now, parents before children, in hierarchy order; the HUD's
/// own object counts whatever its state while it is being made.
void CollectActive(const eng::SceneObject& o, std::vector<eng::Ref<UISlgMainCom>>& out) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        if (auto* com = dynamic_cast<UISlgMainCom*>(o.ComponentAt(i)); com && com->IsAlive()) {
            out.emplace_back(com);
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        const eng::SceneObject* child = o.GetChild(i);
        if (child && child->IsAlive() && child->ActiveSelf()) {
            CollectActive(*child, out);
        }
    }
}

/// The child widget on `o` of the registered type `type`, or null (no object, type not registered, or none there).
UISlgMainCom* ComOf(eng::SceneObject* o, const char* type) {
    const eng::UiType* t = o ? eng::UiTypeTable::Instance().Find(type) : nullptr;
    return t ? dynamic_cast<UISlgMainCom*>(t->find(*o)) : nullptr;
}

}  // namespace

// The map's own widgets of the HUD, each named once (the hall's, which the hall binds, stand in the hints): the march
// queue, the position widget, the position label, the five buttons that open their dialogs and the target node.
const BindTable<UISlgMain>& UISlgMain::Bindings() {
    static const BindTable<UISlgMain> table = [] {
        using U = UISlgMain;
        using K = eng::WidgetKind;
        // Each panel's object is its own link, named by the panel's rows in the layout hints.
        BindTable<U> t{
            widget_put::Put<U>(eng::WidgetRow{kQueue, K::Registered, "UILink"},
                               [](U& u, eng::SceneObject* o) { u._marQueue = ComOf(o, "UISlgQueue"); }),
            widget_put::Put<U>(
                eng::WidgetRow{kPos, K::Registered, "UILink"},
                [](U& u, eng::SceneObject* o) { u._posCom = o ? o->GetComponent<UISlgPos>() : nullptr; }),
        };
        Append(t, {Bind::Text("txtPos", &U::_txtPos), Bind::OnClick("btnSearch", &U::OnClickSearch),
                   Bind::OnClick("btnBaseDefense", &U::OnClickBaseDefense),
                   Bind::OnClick("btnOccupyCity", &U::OnClickOccupyCity),
                   Bind::OnClick("btnSlgAssemble", &U::OnClickAssemble),
                   Bind::OnClick("btnKingCity", &U::OnClickKingCity), Bind::Object(kTarget, &U::_goTarget)});
        return t;
    }();
    return table;
}

// How the widgets are laid out: the hall's face first, as the hall lays it out, then the march queue's and the
// position panel's rows, the position arrow after them and the stamina panel last.
const LayoutHintTable& UISlgMain::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable t = DialogRegistry::Widgets(*DialogRegistry::Of<UIHallMain>());
        Append(t, PartHints(UISlgQueue::Widgets(kQueue), kQueue));
        Append(t, PartHints(UISlgPos::Widgets(kPos), kPos));
        Append(t, {{"goPosArrow", K::Registered, "UISlgMapPosArrow"},
                   HintFor(kTarget),
                   {"goTiLi", K::Registered, "UISlgTiLiInfo"}});
        return t;
    }();
    return hints;
}

UISlgMain* UISlgMain::Instance() {
    UISlgMain* hud = State()._instance.get();
    return hud && !hud->disposed() ? hud : nullptr;
}

void UISlgMain::RegisterClass() {
    UIHallMain::RegisterClass();
    UISlgPos::RegisterClass();
    UISlgMapPosArrow::RegisterClass();
    UISlgTiLiInfo::RegisterClass();
    RegisterBoundWithHints<UISlgMain, UIHallMain>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgMain::Awake() {
    UIHallMain::Awake();
    _allCom.clear();
    CollectActive(GameObject(), _allCom);
    State()._instance = this;
    SlgMapTileMgr::Instance()->MsgReqSlgAssemble();
}

void UISlgMain::OnClickSearch() { OpenByName(kSearchDialog); }

void UISlgMain::OnClickBaseDefense() { OpenByName(kBaseDefenseDialog); }

void UISlgMain::OnClickOccupyCity() { OpenByName(kOccupyCityDialog); }

void UISlgMain::OnClickAssemble() { OpenByName(kAssembleDialog); }

void UISlgMain::OnClickKingCity() { OpenByName(kKingCityDialog); }

std::vector<UISlgMainCom*> UISlgMain::AllCom() const {
    std::vector<UISlgMainCom*> out;
    for (const eng::Ref<UISlgMainCom>& com : _allCom) {
        if (UISlgMainCom* live = com.get()) {
            out.push_back(live);
        }
    }
    return out;
}

// A child widget destroyed before the HUD is passed over: the HUD holds its widgets by handle.
void UISlgMain::OnUIEnable() {
    UIHallMain::OnUIEnable();
    for (UISlgMainCom* com : AllCom()) {
        com->Show();
    }
}

void UISlgMain::OnUIDisable() {
    UIHallMain::OnUIDisable();
    for (UISlgMainCom* com : AllCom()) {
        com->Hide();
    }
}

void UISlgMain::Update() {
    if (disposed()) {
        return;  // left the map earlier this frame; the object goes at its end
    }
    UIHallMain::Update();
    SetText(_txtPos, SlgMapTileMgr::Instance()->GetShowPos());
    if (!ActivityMgr::Instance()->IsActivityOpen(kMapActivityId)) {
        // Leaving disposes the HUD: its object goes at the end of the frame, and nothing of this step runs after.
        OnClickHome();
        return;
    }
}

void UISlgMain::RefreshButtons() {
    const bool onMap = OnMap();
    SetShown(_btnAchivement, onMap);
    SetShown(_btnEmail, true);
    SetShown(_btnChat, false);
    SetShown(_btnShop, false);
    SetShown(_btnRefresh, false);
    SetShown(_btnRank, true);
    SetShown(_btnFight, false);
    SetShown(_btnHome, onMap);
    SetShown(_goQuest, false);
    SetShown(_goTarget, false);
}

void UISlgMain::OnClickHome() {
    Dispose();
    CEvent::GoSLGMapEvent e;
    e.type = CEvent::GoSLGMapEvent::eType::Out;
    CEventManager::FireEvent(EventSender(this), e);
}

}  // namespace wendle
