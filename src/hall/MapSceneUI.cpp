// The overlay of the base-style maps: its roots, templates, pool and event handlers.
#include "hall/MapSceneUI.h"

#include <algorithm>
#include <utility>

#include "app/Boot.h"
#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/MapDefine.h"
#include "base/ui/BuildingCollectResUI.h"
#include "base/ui/BuildingCreateConfirm.h"
#include "base/ui/BuildingCuringBar.h"
#include "base/ui/BuildingHpBar.h"
#include "base/ui/BuildingProduceBar.h"
#include "base/ui/BuildingSmoke.h"
#include "base/ui/BuildingTimeBar.h"
#include "base/ui/BuildingTip.h"
#include "base/ui/BuildingTwinkle.h"
#include "base/ui/MapSceneMsg.h"
#include "base/ui/MapSceneWidgetTypes.h"
#include "engine/core/GlobalState.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Shows small widgets such as bars, tips and smoke over the buildings of a base-style map, and
// reuses them instead of making new ones. Binding the layout stores one hidden template per widget
// class; Awake finds the roots the widgets are placed under; enabling subscribes to the map's
// events. Each handler checks its data, asks OpenMapSceneChildUI for a widget and fills it. A
// close event sends the widget through RecycleUI from the in-use list into the pool of its class,
// and Dispose destroys both sets. The verbose output is shared program-wide and may be unset.
struct MapSceneUIReport {
    std::function<void(const std::string&)> line;  ///< the program's verbose output, or null
};

// A widget kind: its template's name in the layout and its registered type.
struct TemplateRow {
    const char* name;      ///< the template's name
    const char* type;      ///< the widget's registered type
    std::type_index kind;  ///< the widget class
};

// The templates in the design's table order.
const TemplateRow kTemplates[] = {
    {"CreateConfirmUI", "BuildingCreateConfirm", typeid(BuildingCreateConfirm)},
    {"BuildingTipUI", "BuildingTip", typeid(BuildingTip)},
    {"BuildingTimeBar", "BuildingTimeBar", typeid(BuildingTimeBar)},
    {"BuildingHpBar", "BuildingHpBar", typeid(BuildingHpBar)},
    {"BuildingCollectRes", "BuildingCollectResUI", typeid(BuildingCollectResUI)},
    {"BuildingSmoke", "BuildingSmoke", typeid(BuildingSmoke)},
    {"BuildingProduceBar", "BuildingProduceBar", typeid(BuildingProduceBar)},
    {"BuildingTwinkle", "BuildingTwinkle", typeid(BuildingTwinkle)},
    {"MapSceneMsg", "MapSceneMsg", typeid(MapSceneMsg)},
    {"BuildingCuringBar", "BuildingCuringBar", typeid(BuildingCuringBar)},
};

// Runs during static initialization and reads kTemplates through Bindings, so it must stay below
// that table: objects of one source file are initialized from top to bottom, and Bindings keeps
// what it read the first time. RegisterHallDialogs calls RegisterClass too, so a repeated
// registration has to be harmless.
[[maybe_unused]] const bool kRegistered = [] {
    MapSceneUI::RegisterClass();
    return true;
}();

// typeid on the reference yields the object's real class, not MapSceneChildUI, which is what the
// table is keyed by. A class without a row falls back to the base name.
const char* KindName(const MapSceneChildUI& ui) {
    for (const TemplateRow& row : kTemplates) {
        if (row.kind == std::type_index(typeid(ui))) {
            return row.type;
        }
    }
    return "MapSceneChildUI";
}

// The child `name` of `parent`; made when the scene lacks it.
eng::SceneObject* ChildOrMade(eng::SceneObject& parent, const char* name) {
    if (eng::SceneObject* found = parent.FindChild(name)) {
        return found;
    }
    return eng::SceneObject::Create(name, &parent);
}

// True when `o`, or an object above it up to `templ`, carries a button or another selectable.
bool OnSelectable(const eng::SceneObject& o, const eng::SceneObject& templ) {
    for (const eng::SceneObject* p = &o; p; p = p->parent()) {
        // The component test comes before the stop test, so a selectable on the template's own
        // root counts as well. If templ is not above the object, the walk ends at the top of the
        // scene.
        if (p->GetComponent<eng::Selectable>()) {
            return true;
        }
        if (p == &templ) {
            break;
        }
    }
    return false;
}

// Only the widgets' buttons take presses on the map: the pictures and texts of a tip or a bar over a building let a
// tap through to the map, so the building under them is tapped as before.
void OnlyButtonsTakePresses(eng::SceneObject& templ) {
    std::vector<eng::Graphic*> graphics;
    templ.GetComponentsInChildren<eng::Graphic>(graphics, true);
    for (eng::Graphic* g : graphics) {
        // The picture of a button stays a target because the button sits on it or above it;
        // without that the button would receive no presses.
        if (!OnSelectable(g->GameObject(), templ)) {
            g->SetRaycastTarget(false);
        }
    }
}

// The widgets' layouts are in pixels: a hundred of them, a canvas's reference pixels per unit, make one map unit.
constexpr float kWorldUnitsPerPixel = 0.01f;

// The widgets float in the map's world, and a player presses their buttons where the map's camera shows them: the
// roots lie on a world-space canvas seen through that camera, whose ray caster takes the presses.
void SeeThroughMapCamera(eng::SceneObject& mapUI) {
    auto* canvas = mapUI.GetComponent<eng::Canvas>();
    if (!canvas) {
        canvas = mapUI.AddComponent<eng::Canvas>();
        // The scale is set only together with a new canvas; one that is already there keeps its
        // own. At 0.01 a bar 250 pixels wide covers 2.5 map units.
        mapUI.transform().SetLocalScale({kWorldUnitsPerPixel, kWorldUnitsPerPixel, kWorldUnitsPerPixel});
    }
    canvas->SetRenderMode(eng::CanvasRenderMode::WorldSpace);
    // Found on every entry: the map scene's camera may be another one than at the last.
    eng::Camera* camera = Boot::HasInstance() ? Boot::Instance()->GameCamera() : nullptr;
    // Without a Boot instance, or when it has no game camera, the engine's main camera is used.
    canvas->SetWorldCamera(camera ? camera : eng::Camera::main());
    if (!mapUI.GetComponent<eng::GraphicRaycaster>()) {
        mapUI.AddComponent<eng::GraphicRaycaster>();
    }
}

}  // namespace

// The widget templates, in the table's order; each one found is kept per kind, and saved from running or showing:
// a template is only copied.
const BindTable<MapSceneUI>& MapSceneUI::Bindings() {
    // Built once, on the first call, and shared by all later callers. The binders capture the name
    // and the class by value, so they do not depend on the loop variable.
    static const BindTable<MapSceneUI> table = [] {
        BindTable<MapSceneUI> t;
        for (const TemplateRow& row : kTemplates) {
            t.emplace_back(eng::WidgetRow{row.name, eng::WidgetKind::Registered, row.type},
                           [name = std::string(row.name), kind = row.kind](MapSceneUI& ui, UILink& link) {
                               eng::SceneObject* go = link.Get(name);
                               auto* child = go ? go->GetComponent<MapSceneChildUI>() : nullptr;
                               // A template that is absent or lacks the widget component gets no
                               // entry. CloneTemplate then returns null for that class, and for
                               // this reason the handlers test the widget they get.
                               if (child) {
                                   go->SetActive(false);
                                   OnlyButtonsTakePresses(*go);
                                   ui.templates_[kind] = child;
                               }
                           });
        }
        return t;
    }();
    return table;
}

void MapSceneUI::RegisterClass() {
    // The widget types are registered first, because the rows of Bindings refer to them by their
    // registered names.
    RegisterMapSceneWidgetTypes();
    DialogRegistry::RegisterBound<MapSceneUI, CGameUI>(kResKey, true, Bindings());
}

void MapSceneUI::SetReporter(std::function<void(const std::string&)> reporter) {
    eng::Global<MapSceneUIReport>().line = std::move(reporter);
}

// Does nothing while no reporter is set. The counts are read at the moment of the call, so callers
// report after they have changed the lists: recycling one of three widgets with one pooled prints
// 2 in use and 2 pooled.
void MapSceneUI::Report(const char* how, const MapSceneChildUI& ui) const {
    const auto& line = eng::Global<MapSceneUIReport>().line;
    if (line) {
        line(std::string("overlay: ") + how + " " + KindName(ui) + ", " + std::to_string(_usingUI.size()) +
             " in use, " + std::to_string(PooledCount()) + " pooled");
    }
}

// ---- creation ----

void MapSceneUI::Awake() {
    SingleInstanceUI<MapSceneUI>::Awake();
    FindRoots();
    isIgnoreClose = true;
}

void MapSceneUI::FindRoots() {
    MapDefine* define = MapDefine::Instance();
    // Without a map there is nothing to hang the roots on; they stay unset and the handlers would
    // pass null roots on.
    if (!define) {
        return;
    }
    // The map scene is built by code here, with no authored "MapUI" object: the overlay makes the
    // roots it needs the first time and finds them on every later entry.
    eng::SceneObject* mapUI = ChildOrMade(define->GameObject(), "MapUI");
    SeeThroughMapCamera(*mapUI);
    _rootParticle = &ChildOrMade(*mapUI, "particle")->transform();
    _rootTip = &ChildOrMade(*mapUI, "tip")->transform();
    _rootBar = &ChildOrMade(*mapUI, "bar")->transform();
}

// ---- showing and hiding ----

void MapSceneUI::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Drops whatever is still registered for this object, so that enabling twice in a row does not
    // make each event arrive twice.
    CEventManager::UnregEventHandler(this);
    Subscribe();
    // The map answers with its full widget check, whose events arrive through the subscriptions
    // above; the tutorial's bars are not taken until it is over.
    CEventManager::FireEvent(EventSender(this), CEvent::MapSceneUILoaded());
    CEventManager::RegEventHandler<CEvent::OpenGuideTimeBar>(
        this, [this](const EventSender&, const CEvent::OpenGuideTimeBar& e) {
            OnOpenGuideTimeBar(e.data.get(), e.remainTime);
        });
}

// Every handler is registered under this object, which lets a single UnregEventHandler call remove
// them all. The map objects and widgets in the events may be null, and the handlers check for that
// themselves.
void MapSceneUI::Subscribe() {
    CEventManager::RegEventHandler<CEvent::CloseMapSceneChildUI>(
        this,
        [this](const EventSender&, const CEvent::CloseMapSceneChildUI& e) { OnCloseMapSceneChildUI(e.ui.get()); });
    CEventManager::RegEventHandler<CEvent::CloseMapSceneUI>(
        this, [this](const EventSender&, const CEvent::CloseMapSceneUI&) { CGameUI::Dispose(); });
    CEventManager::RegEventHandler<CEvent::OpenConfirmBuildUI>(
        this, [this](const EventSender&, const CEvent::OpenConfirmBuildUI& e) { OnOpenCreateConfirmUI(e.data.get()); });
    CEventManager::RegEventHandler<CEvent::OpenBuildingTip>(
        this, [this](const EventSender&, const CEvent::OpenBuildingTip& e) { OnOpenBuildingTipUI(e.data.get()); });
    CEventManager::RegEventHandler<CEvent::OpenTimeBar>(
        this, [this](const EventSender&, const CEvent::OpenTimeBar& e) { OnOpenTimeBar(e.data.get()); });
    CEventManager::RegEventHandler<CEvent::OpenCuringBar>(
        this, [this](const EventSender&, const CEvent::OpenCuringBar& e) { OnOpenCuringBar(e.data.get()); });
    CEventManager::RegEventHandler<CEvent::OpenProduceBar>(
        this,
        [this](const EventSender&, const CEvent::OpenProduceBar& e) { OnOpenProduceBar(e.data.get(), e.produceType); });
    CEventManager::RegEventHandler<CEvent::OpenHPBar>(
        this, [this](const EventSender&, const CEvent::OpenHPBar& e) { OnOpenHpBar(e.data.get()); });
    CEventManager::RegEventHandler<CEvent::PlayCollectResAnimation>(
        this, [this](const EventSender&, const CEvent::PlayCollectResAnimation& e) {
            OnPlayCollectResAnimation(e.data.get(), e.collectNum);
        });
    CEventManager::RegEventHandler<CEvent::FloatingResource>(
        this, [this](const EventSender&, const CEvent::FloatingResource& e) { OnFloatingResource(e.data.get()); });
    CEventManager::RegEventHandler<CEvent::OpenSmoke>(this, [this](const EventSender&, const CEvent::OpenSmoke& e) {
        // The enum travels as a plain integer here and is cast back to the widget's own SmokeType
        // in OnOpenSmoke, so the two sets of values have to agree.
        OnOpenSmoke(e.data.get(), static_cast<int32_t>(e.smokeType));
    });
    CEventManager::RegEventHandler<CEvent::OpenTwinkle>(
        this, [this](const EventSender&, const CEvent::OpenTwinkle& e) { OnOpenTwinkle(e.data.get()); });
    CEventManager::RegEventHandler<CEvent::OpenMapSceneMsg>(
        this, [this](const EventSender&, const CEvent::OpenMapSceneMsg& e) { OnOpenMapSceneMsg(e.data.get(), e.msg); });
}

void MapSceneUI::OnUIDisable() {
    CGameUI::OnUIDisable();
    // Only the events stop here; this method recycles no widget. Events fired while the overlay is
    // hidden are missed, and the full check requested by the next OnUIEnable makes up for them.
    CEventManager::UnregEventHandler(this);
}

// ---- the pool ----

MapSceneChildUI* MapSceneUI::CloneTemplate(std::type_index kind) {
    // Returns null both for a class with no template and for a template whose reference no longer
    // yields an object.
    auto it = templates_.find(kind);
    MapSceneChildUI* templ = it == templates_.end() ? nullptr : it->second.get();
    return templ ? eng::Instantiate(*templ) : nullptr;
}

MapSceneChildUI* MapSceneUI::TakePooled(std::type_index kind) {
    auto it = recycleUI_.find(kind);
    if (it == recycleUI_.end()) {
        return nullptr;
    }
    Pool& pool = it->second;
    // Entries whose widget is gone are dropped on the way. A pool holding null, A, B gives A and
    // keeps B; widgets are taken from the front and returned at the back, so the one that has
    // rested longest goes first.
    while (!pool.empty()) {
        MapSceneChildUI* ui = pool.front().get();
        pool.pop_front();
        if (ui) {
            return ui;
        }
    }
    return nullptr;
}

size_t MapSceneUI::PooledCount() const {
    size_t n = 0;
    for (const auto& [kind, pool] : recycleUI_) {
        // Counts entries, including those whose widget is gone and which TakePooled has not
        // dropped yet.
        n += pool.size();
    }
    return n;
}

void MapSceneUI::RecycleUI(MapSceneChildUI* ui) {
    auto it = std::find(_usingUI.begin(), _usingUI.end(), ui);
    // Only a widget in the in-use list may be recycled. Closing the same one twice ends here with
    // a logged error, so it cannot enter the pool twice and be handed out for two buildings.
    if (!ui || it == _usingUI.end()) {
        DebugLogger::LogError(text::Format("该场景UI不合法：{0},{1}无法回收", ui ? ui->GameObject().name() : "null",
                                           ui ? ui->GameObject().GetInstanceID() : 0));
        return;
    }
    _usingUI.erase(it);
    ui->UnInitialize();
    // The key is the object's real class, the same key TakePooled looks up; the base class as key
    // would mix all kinds in one pool.
    recycleUI_[std::type_index(typeid(*ui))].emplace_back(ui);
    Report("recycled", *ui);
}

bool MapSceneUI::IsFloatResourcePlaying(int64_t buildingId) const {
    for (const auto& ref : _usingUI) {
        const auto* ui = dynamic_cast<const BuildingCollectResUI*>(ref.get());
        // Null entries and other widget classes fail the cast and are skipped. The collect
        // animation uses the same class, so it counts as playing for its building too.
        if (ui && ui->IsUsing && ui->BuildingId == buildingId) {
            return true;
        }
    }
    return false;
}

// ---- the handlers ----
// An event without its map object names nothing to show a widget over: it is ignored like one
// whose condition fails.

void MapSceneUI::OnCloseMapSceneChildUI(MapSceneChildUI* ui) {
    if (ui) {
        RecycleUI(ui);
    }
}

void MapSceneUI::OnOpenCreateConfirmUI(BaseMapBuildData* data) {
    if (!data) {
        return;
    }
    bool alreadyHave = false;
    auto* confirm = OpenMapSceneChildUI<BuildingCreateConfirm>(data, alreadyHave);
    // A dialog that is already open keeps its state; only a new one is initialized.
    if (confirm && !alreadyHave) {
        confirm->Initialize(data, _rootBar.get());
    }
}

void MapSceneUI::OnOpenBuildingTipUI(IMapUICtrl* data) {
    if (!data) {
        return;
    }
    bool alreadyHave = false;
    if (auto* tip = OpenMapSceneChildUI<BuildingTip>(data, alreadyHave)) {
        if (!alreadyHave) {
            tip->Initialize(data, _rootTip.get());
        }
        // Set on every event, so a tip already showing changes with the building's current tip
        // type.
        tip->SetTip(data->CurTipType());
    }
}

void MapSceneUI::OnOpenTimeBar(IMapUICtrl* data) {
    // A remaining time below 1 opens no bar, so no widget is taken from the pool for a job that is
    // over.
    if (!data || data->GetRemainTime() < 1) {
        return;
    }
    const int32_t r = data->GetRemainTime();
    bool alreadyHave = false;
    if (auto* bar = OpenMapSceneChildUI<BuildingTimeBar>(data, alreadyHave)) {
        // Runs for a bar already open as well, so a repeated event restarts it from the new time.
        // With 45 left, SetData gets 45 for both numbers.
        bar->Initialize(data, _rootBar.get());
        bar->SetData(r, r, false);
        bar->SetTop();
    }
}

void MapSceneUI::OnOpenCuringBar(BaseMapBuildData* data) {
    if (!data || data->GetCureRemainTime() < 1) {
        return;
    }
    const int32_t r = data->GetCureRemainTime();
    bool alreadyHave = false;
    if (auto* bar = OpenMapSceneChildUI<BuildingCuringBar>(data, alreadyHave)) {
        bar->Initialize(data, _rootBar.get());
        // Works like the time bar but reads the cure time, and also hands over the building
        // itself.
        bar->SetData(data, r, r, false);
        bar->SetTop();
    }
}

void MapSceneUI::OnOpenProduceBar(IMapUICtrl* data, BuildingProduceBar_ProduceType produceType) {
    // Casting a null pointer gives null, so this one check covers both an event without data and a
    // map object that is not a building.
    auto* building = dynamic_cast<BaseMapBuildData*>(data);
    if (!building || !building->buildingData) {
        return;
    }
    bool alreadyHave = false;
    if (auto* bar = OpenMapSceneChildUI<BuildingProduceBar>(data, alreadyHave)) {
        bar->Initialize(data, _rootBar.get());
        bar->RefreshQueue(produceType);
    }
}

void MapSceneUI::OnOpenHpBar(IMapUICtrl* data) {
    auto* building = dynamic_cast<BaseMapBuildData*>(data);
    if (!building) {
        return;
    }
    const int32_t r = building->GetRepairTime();
    if (r < 1) {
        return;
    }
    bool alreadyHave = false;
    auto* bar = OpenMapSceneChildUI<BuildingHpBar>(data, alreadyHave);
    // Unlike the time bar, a repair bar already showing is left alone, and a repeated event does
    // not reset its numbers.
    if (bar && !alreadyHave) {
        bar->Initialize(data, _rootBar.get());
        bar->SetData(r, r, false);
    }
}

void MapSceneUI::OnPlayCollectResAnimation(BaseMapBuildData* data, int32_t collectNum) {
    if (!data || !data->buildingData) {
        return;
    }
    using BT = BUILDING_TYPE;
    const BT kind = data->buildingData->IDType();
    // Only the two factories play this animation. PlayInHost gets the building type's number,
    // whereas PlayInBattle in OnFloatingResource gets an icon number from 1 to 4.
    if (kind != BT::BUILDING_METAL_FACTORY && kind != BT::BUILDING_OIL_FACTORY) {
        return;
    }
    bool alreadyHave = false;
    if (auto* ui = OpenMapSceneChildUI<BuildingCollectResUI>(data, alreadyHave)) {
        ui->Initialize(data, _rootBar.get());
        ui->PlayInHost(static_cast<int32_t>(kind), collectNum);
    }
}

void MapSceneUI::OnFloatingResource(BaseMapBuildData* data) {
    if (!data || !data->buildingData) {
        return;
    }
    using BT = BUILDING_TYPE;
    int32_t icon = 0;
    // Factory and store of the same resource share an icon: a metal store gives 1, an oil factory
    // 2. Building types not listed show nothing.
    switch (data->buildingData->IDType()) {
        case BT::BUILDING_METAL_FACTORY:
        case BT::BUILDING_METAL_STORE:
            icon = 1;
            break;
        case BT::BUILDING_OIL_FACTORY:
        case BT::BUILDING_OIL_STORE:
            icon = 2;
            break;
        case BT::BUILDING_URANIUM_STORE:
            icon = 3;
            break;
        case BT::BUILDING_BASE_CENTER:
            icon = 4;
            break;
        default:
            return;
    }
    // Tested before a widget is requested, because the code below initializes and plays whatever
    // it gets and would restart an animation still running over this building.
    if (IsFloatResourcePlaying(data->Id)) {
        return;
    }
    bool alreadyHave = false;
    if (auto* ui = OpenMapSceneChildUI<BuildingCollectResUI>(data, alreadyHave)) {
        ui->Initialize(data, _rootBar.get());
        ui->PlayInBattle(icon, 200);
    }
}

void MapSceneUI::OnOpenSmoke(BaseMapBuildData* data, int32_t smokeType) {
    if (!data) {
        return;
    }
    bool alreadyHave = false;
    if (auto* smoke = OpenMapSceneChildUI<BuildingSmoke>(data, alreadyHave)) {
        // Placement happens once, under the particle root, while the smoke type is applied every
        // time, so a building can change its smoke without a second widget.
        if (!alreadyHave) {
            smoke->Initialize(data, _rootParticle.get());
        }
        smoke->SetSmokeType(static_cast<BuildingSmoke::SmokeType>(smokeType));
    }
}

void MapSceneUI::OnOpenTwinkle(BaseMapBuildData* data) {
    if (!data) {
        return;
    }
    bool alreadyHave = false;
    if (auto* twinkle = OpenMapSceneChildUI<BuildingTwinkle>(data, alreadyHave)) {
        if (!alreadyHave) {
            twinkle->Initialize(data, _rootParticle.get());
        }
        // Play is called for an existing twinkle too, so each event starts it again.
        twinkle->Play();
    }
}

void MapSceneUI::OnOpenGuideTimeBar(IMapUICtrl* data, int32_t remainTime) {
    if (!data || remainTime < 1) {
        return;
    }
    bool alreadyHave = false;
    auto* bar = OpenMapSceneChildUI<BuildingTimeBar>(data, alreadyHave);
    // The time comes from the event and not from the map object. A time bar already there keeps
    // its numbers, and a new one gets true as the last argument where OnOpenTimeBar passes false.
    if (bar && !alreadyHave) {
        bar->Initialize(data, _rootBar.get());
        bar->SetData(remainTime, remainTime, true);
    }
}

void MapSceneUI::OnOpenMapSceneMsg(IMapUICtrl* data, const std::string& msg) {
    if (!data) {
        return;
    }
    bool alreadyHave = false;
    if (auto* ui = OpenMapSceneChildUI<MapSceneMsg>(data, alreadyHave)) {
        // A message already showing is initialized again and takes the new text, so the latest
        // message wins.
        ui->Initialize(data, _rootBar.get());
        ui->ShowMsg(msg);
    }
}

// ---- going ----

void MapSceneUI::Dispose(bool disposing) {
    CGameUI::Dispose(disposing);
    for (const auto& ref : _usingUI) {
        if (MapSceneChildUI* ui = ref.get()) {
            // Pooled widgets skip this call in the loop below, since RecycleUI has already made it
            // for them. UnInitialize must not recycle the widget here, as that would change the
            // list being walked.
            ui->UnInitialize();
            eng::Destroy(&ui->GameObject());
        }
    }
    for (const auto& [kind, pool] : recycleUI_) {
        for (const auto& ref : pool) {
            if (MapSceneChildUI* ui = ref.get()) {
                eng::Destroy(&ui->GameObject());
            }
        }
    }
    // The references are dropped once their objects are destroyed, so nothing can be taken from
    // the pool afterwards. The roots are cleared as well, and FindRoots, called from Awake, is
    // what sets them.
    _usingUI.clear();
    recycleUI_.clear();
    _rootParticle = nullptr;
    _rootTip = nullptr;
    _rootBar = nullptr;
}

}  // namespace wendle
