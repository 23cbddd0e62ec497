// The sea-map manager: creates the map scene once, shows and hides it, and answers the hall.
#include "battle/seamap/SeaMapMgr.h"

#include <memory>

#include "app/Global.h"
#include "app/HallState.h"
#include "app/ports/SessionMgrPorts.h"
#include "battle/seamap/ISeaMapView.h"
#include "battle/seamap/SeaDefine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "guide/ui/UIGuideRevenge.h"
#include "player/RedDotMgr.h"
#include "ui/common/resources/ResourceManager.h"

namespace wendle {
namespace {

/// The sea-map port as the hall main screen and the hall state reach the manager.
class SeaMapGate final : public SeaMapMgrPort {
public:
    // The port passes a number; any value other than 0 allows the camera to move.
    void SetSeaMapCameraType(int32_t type) override { SeaMapMgr::Instance()->SetSeaMapCameraType(type != 0); }
    void SetUIBackToSeaMap(bool back) override { SeaMapMgr::Instance()->UIBackToSeaMap = back; }
    bool UIBackToSeaMap() override { return SeaMapMgr::Instance()->UIBackToSeaMap; }
    void InitSeaMap() override { SeaMapMgr::Instance()->InitSeaMap(); }
    void EnterSeaMap(bool isEnter) override { SeaMapMgr::Instance()->EnterSeaMap(isEnter); }
    void ShakeIsland() override { SeaMapMgr::Instance()->ShakeIsland(); }
    std::optional<eng::Vector2> AIPositionToScreenPosition() override {
        return SeaMapMgr::Instance()->AIPositionToScreenPosition();
    }
};

// Half the map in world units: 100 pixels make a unit and halving gives the divisor 200, so 3072 x
// 2048 pixels become 15.36 and 10.24 on either side of the origin.
constexpr float kHalfMapWidth = static_cast<float>(SeaDefine::mapSize[0]) / 200.0f;
constexpr float kHalfMapHeight = static_cast<float>(SeaDefine::mapSize[1]) / 200.0f;

}  // namespace

SeaMapMgr::~SeaMapMgr() = default;

// The gate holds no state and looks the manager up on every call, so it can be installed before
// the map exists.
void SeaMapMgr::InstallPort() { SeaMapMgrPort::Install(std::make_shared<SeaMapGate>()); }

// The interface pointer is handed out only while `viewComponent_` still tests true. Reach the view
// through this method rather than through `seaMapView_`.
ISeaMapView* SeaMapMgr::seaMapView() const { return viewComponent_ ? seaMapView_ : nullptr; }

void SeaMapMgr::InitSeaMap() {
    // `CreateSeaMap` raises this flag and does not lower it, even when the load fails, so it means
    // "already started" rather than "in progress". The early return below comes before the flag is
    // raised, so a call made without a scene can be repeated later.
    if (isLoadingSeaMap) {
        return;
    }
    eng::Scene* scene = eng::Scene::Current();
    const std::shared_ptr<CCoroutineEngine>& routines = Global::coroutine();
    if (!scene || !routines) {
        eng::Logger::Write(eng::LogType::Error, "sea map: no scene or routine engine, the map is not created");
        return;
    }
    seaMap_ = scene->CreateObject(kRootName);
    // The root is only shown and hidden from now on, and the load is never tried again: it outlives scene
    // changes like the manager itself.
    seaMap_->DontDestroyOnLoad();
    routines->Execute(CreateSeaMap());
}

eng::Routine SeaMapMgr::CreateSeaMap() {
    isLoadingSeaMap = true;
    // The manager may be gone by the time the routine resumes, so this reference is checked after
    // each wait, before any member is touched.
    const eng::Ref<SeaMapMgr> self(this);
    ResLoadHandle load = ResourceManager::LoadAsync<TemplateObject>(LoadMapObject);
    while (!load.IsDone()) {
        co_await eng::NextFrame{};
        if (!self) {
            co_return;
        }
    }
    const std::shared_ptr<TemplateObject> loaded = load.ObjectAs<TemplateObject>();
    if (!loaded || !loaded->root() || !seaMap_) {
        eng::Logger::Write(eng::LogType::Error, std::string("sea map: the template '") + LoadMapObject +
                                                    "' did not load, the sea map stays empty");
        co_return;
    }
    // Parented to the root, so showing or hiding the root does the same to the whole map.
    eng::SceneObject* made = eng::Instantiate(*loaded->root(), &seaMap_->transform());
    ISeaMapView* view = made ? made->GetComponent<ISeaMapView>() : nullptr;
    if (!view) {
        eng::Logger::Write(eng::LogType::Error, "sea map: the template has no sea-map view at its root");
        co_return;
    }
    // `ISeaMapView` is not itself a component type, so reaching the component side of the same
    // object takes a runtime cast. Both members must be set together, since `seaMapView()` tests
    // one and returns the other.
    viewComponent_ = dynamic_cast<eng::Component*>(view);
    seaMapView_ = view;
    // An entry while the template loaded found no view to refresh; the view has built itself by now if the
    // root is shown, so that entry's refresh runs here instead of being lost.
    if (refreshWhenBuilt_) {
        refreshWhenBuilt_ = false;
        if (seaMap_->ActiveInHierarchy()) {
            view->RefreshSeaMap();
        }
    }
}

void SeaMapMgr::EnterSeaMap(bool isEnter) {
    if (!seaMap_) {
        return;
    }
    HallState* hall = HallState::Instance();
    // While the hall shows the SLG map, entering and leaving are both ignored: visibility and hall
    // state stay as they are and no event is fired.
    if (hall && hall->CurState == EMainState::SlgMap) {
        return;
    }
    if (isEnter) {
        seaMap_->SetActive(true);
        // Leaving does not reset this; it stays true until it is set through the port or directly.
        UIBackToSeaMap = true;
        if (hall) {
            hall->CurState = EMainState::Sea;
        }
        if (ISeaMapView* view = seaMapView()) {
            view->RefreshSeaMap();
        } else {
            // The template is not built yet, so the refresh is left for `CreateSeaMap` to run when
            // it finishes.
            refreshWhenBuilt_ = true;
        }
        if (GuideMgr* guide = GuideMgr::Instance(); guide && guide->ShowRevengeGuide()) {
            UIGuideRevenge::ShowGuide();
        }
        if (RedDotMgr* dots = RedDotMgr::Instance()) {
            dots->CheckDefenseLog();
        }
    } else {
        if (hall) {
            hall->CurState = EMainState::Home;
        }
        seaMap_->SetActive(false);
        // Drops a refresh still waiting for the template, since the map is now hidden and the next
        // entry asks for its own.
        refreshWhenBuilt_ = false;
    }
    // Fired last, so listeners that read the hall state or the map's visibility find the new
    // values.
    FireChangeHallState();
}

void SeaMapMgr::FireChangeHallState() { CEventManager::FireEvent(EventSender(this), CEvent::ChangeHallState{}); }

void SeaMapMgr::SetSeaMapCameraType(bool canMoving) {
    if (ISeaMapView* view = seaMapView()) {
        view->SetEnAbleToMovingCamera(canMoving);
    }
}

void SeaMapMgr::ShakeIsland() {
    if (ISeaMapView* view = seaMapView()) {
        view->OnEventShakeLand();
    }
}

// An empty result means there is no view yet, which keeps it distinct from a real screen point at
// (0, 0).
std::optional<eng::Vector2> SeaMapMgr::AIPositionToScreenPosition() const {
    if (ISeaMapView* view = seaMapView()) {
        return view->AIPositionToScreenPosition();
    }
    return std::nullopt;
}

// Half extents, not full ones, because an orthographic size is half the view height: size 4 at
// aspect 1.5 gives (6, 4).
eng::Vector2 SeaMapMgr::CameraSize(const eng::Camera& camera) {
    const float size = camera.orthographicSize;
    return {size * camera.Aspect(), size};
}

// Tests whether the camera, at its present position, would stay inside the map at the proposed
// `size`; its current size is not read. Size 4 at aspect 1.5 makes `hw` 6, so x must lie strictly
// between -9.36 and 9.36 and y between -6.24 and 6.24. A size of 10.24 or more leaves no valid y.
bool SeaMapMgr::CheckCameraSizeIsLegal(const eng::Camera& camera, float size) {
    const float hw = camera.Aspect() * size;
    const eng::Vector3 p = camera.GameObject().transform().position();
    return p.x > hw - kHalfMapWidth && p.x < kHalfMapWidth - hw && p.y > size - kHalfMapHeight &&
           p.y < kHalfMapHeight - size;
}

}  // namespace wendle
