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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/hud/UISlgMainCom.h"
#include "worldmap/ui/hud/UISlgMapPosArrow.h"
#include "worldmap/ui/hud/UISlgPos.h"
#include "worldmap/ui/hud/UISlgTiLiInfo.h"

namespace wendle {
namespace {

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

/// The position widget: a button carrying its own binder, which names its two labels and the button itself.
eng::WidgetRow PosWidget() {
    using V = eng::LayoutValue;
    auto link = [](const char* name, const std::string& path) {
        return V::Record({{"name", V::String(name)}, {"gamobject", V::Record({{"$ref", V::String(path)}})}});
    };
    eng::WidgetRow pos{"btnPos", eng::WidgetKind::Registered, "UILink", {"Image", "Button", "UISlgPos"}};
    pos.values.emplace_back("links", V::List({link("txtPosX", "btnPos/txtPosX"), link("txtPosY", "btnPos/txtPosY"),
                                              link("btnPos", "btnPos")}));
    return pos;
}

/// The march queue: a panel carrying its own binder, which names its open and close buttons, its count line, its
/// sliding content, the list its cells go in and the cell template (inactive, with its progress bar).
std::vector<eng::WidgetRow> QueueWidgets() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    auto link = [](const char* name) {
        return V::Record({{"name", V::String(name)},
                          {"gamobject", V::Record({{"$ref", V::String(std::string("goQueue/") + name)}})}});
    };
    eng::WidgetRow queue{"goQueue", K::Registered, "UILink", {"UISlgQueue"}};
    queue.values.emplace_back("links", V::List({link("btnShow"), link("btnClose"), link("txtCount"), link("goContent"),
                                                link("goList"), link("goQueueTemp")}));
    eng::WidgetRow cell{"goQueue/goQueueTemp", K::Registered, "UISlgQueueItem"};
    cell.inactive = true;
    cell.values = {{"_imgSlider", V::String("goQueue/goQueueTemp/goBar/imgFill")}};
    std::vector<eng::WidgetRow> rows = {std::move(queue)};
    for (eng::WidgetRow& w : eng::WidgetTable("goQueue", {"btnShow", "btnClose", "txtCount", "goContent", "goList"})) {
        rows.push_back(std::move(w));
    }
    rows.push_back(std::move(cell));
    rows.push_back({"goQueue/goQueueTemp/goBar", K::Go, {}});
    rows.push_back({"goQueue/goQueueTemp/goBar/imgFill", K::Img, {}});
    return rows;
}

/// The map's own widgets: the march queue, the position widget with its labels, the home arrow, the position label,
/// the five buttons, the target node and the stamina.
std::vector<eng::WidgetRow> OwnWidgets() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> rows = QueueWidgets();
    rows.insert(rows.end(), {
                                PosWidget(),
                                {"btnPos/txtPosX", K::Txt, {}},
                                {"btnPos/txtPosY", K::Txt, {}},
                                {"goPosArrow", K::Registered, "UISlgMapPosArrow"},
                                {"txtPos", K::Txt, {}},
                                {"btnSearch", K::Btn, {}},
                                {"btnBaseDefense", K::Btn, {}},
                                {"btnOccupyCity", K::Btn, {}},
                                {"btnSlgAssemble", K::Btn, {}},
                                {"btnKingCity", K::Btn, {}},
                                {"goTarget", K::Go, {}},
                                {"goTiLi", K::Registered, "UISlgTiLiInfo"},
                            });
    return rows;
}

/// The child widget on `o` of the registered type `type`, or null (no object, type not registered, or none there).
UISlgMainCom* ComOf(eng::SceneObject* o, const char* type) {
    const eng::UiType* t = o ? eng::UiTypeTable::Instance().Find(type) : nullptr;
    return t ? dynamic_cast<UISlgMainCom*>(t->find(*o)) : nullptr;
}

}  // namespace

UISlgMain* UISlgMain::Instance() {
    UISlgMain* hud = State()._instance.get();
    return hud && !hud->disposed() ? hud : nullptr;
}

void UISlgMain::RegisterClass() {
    UIHallMain::RegisterClass();
    UISlgPos::RegisterClass();
    UISlgMapPosArrow::RegisterClass();
    UISlgTiLiInfo::RegisterClass();
    std::vector<eng::WidgetRow> widgets = DialogRegistry::Widgets(*DialogRegistry::Of<UIHallMain>());
    for (eng::WidgetRow& w : OwnWidgets()) {
        widgets.push_back(std::move(w));
    }
    DialogRegistry::Register<UISlgMain, UIHallMain>(kResKey, true, std::move(widgets));
}

void UISlgMain::Awake() {
    UIHallMain::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    eng::SceneObject* queue = link ? link->Get("goQueue") : nullptr;
    _marQueue = ComOf(queue, "UISlgQueue");
    eng::SceneObject* pos = link ? link->Get("btnPos") : nullptr;
    _posCom = pos ? pos->GetComponent<UISlgPos>() : nullptr;
    if (link) {
        using H = UILink::ClickHandler;
        const std::pair<const char*, const char*> buttons[] = {
            {"btnSearch", kSearchDialog},         {"btnBaseDefense", kBaseDefenseDialog},
            {"btnOccupyCity", kOccupyCityDialog}, {"btnSlgAssemble", kAssembleDialog},
            {"btnKingCity", kKingCityDialog},
        };
        for (const auto& [button, dialog] : buttons) {
            const char* name = dialog;
            link->AddClickEvent(button, H([name] { OpenByName(name); }), true, false);
        }
        _txtPos = link->Get<eng::Text>("txtPos");
        _goTarget = link->Get("goTarget");
    }
    _allCom.clear();
    CollectActive(GameObject(), _allCom);
    State()._instance = this;
    SlgMapTileMgr::Instance()->MsgReqSlgAssemble();
}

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
