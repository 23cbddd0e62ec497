// The home scene's switches: the scene object on first use, the background picture, the events.
#include "player/SceneMgr.h"

#include <utility>

#include "app/AssetsLoader.h"
#include "app/Global.h"
#include "app/HallState.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "player/PlayerPorts.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {
namespace {

constexpr std::string_view kSceneObjectName = "SceneObject";

struct CameraSinkSlot {
    SceneMgr::CameraSink sink;  ///< the boot object's game camera; empty until installed
};

// A load of `path` through the start-up's asset loader; nothing (done at once) without one.
ResLoadHandle Load(const std::string& path) {
    std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    return loader ? loader->AsyncLoad(path, true) : ResLoadHandle::Nothing();
}

}  // namespace

void SceneMgr::SetGameCameraSink(CameraSink sink) { eng::Global<CameraSinkSlot>().sink = std::move(sink); }

void SceneMgr::Uninitialize() {
    // The template's tree is destroyed with its last handle. Letting go here, as the manager is
    // destroyed, frees the tree and the pictures at once; the destructor would free them too, only
    // later: the scene frees a destroyed object at the frame's end (or at its own teardown after a
    // reset), and it also frees what that object's destructor destroys.
    _loadingAH = ResLoadHandle();
    _orgAH = ResLoadHandle();
    _sceneAH = ResLoadHandle();
}

void SceneMgr::_SwitchStartEvent() {
    _bIsLoading = true;
    CEventManager::FireEvent(EventSender(this), CEvent::SwitchSceneStart());
}

void SceneMgr::_SwitchEndEvent() {
    _bIsLoading = false;
    CEventManager::FireEvent(EventSender(this), CEvent::SwitchSceneEnd());
}

void SceneMgr::SwitchBackground(ESceneType scene, int32_t mapId) {
    if (_bIsLoading) {
        return;
    }
    if (scene == _oriSceneType) {
        if (scene != ESceneType::Normal) {
            return;
        }
        if (mapId == _oriMapId) {
            _SwitchStartEvent();
            _SwitchEndEvent();
            return;
        }
    }
    _bIsLoading = true;
    StartRoutine(DoSwitchMap(scene, mapId));
}

eng::Routine SceneMgr::SwitchBackgroundCor(ESceneType scene, int32_t mapId) {
    if (scene != _oriSceneType || (scene == ESceneType::Normal && mapId != _oriMapId)) {
        _bIsLoading = true;
        co_await DoSwitchMap(scene, mapId);
    } else if (scene == ESceneType::Normal) {
        _SwitchStartEvent();
        _SwitchEndEvent();
    }
    _bIsLoading = false;
}

eng::Routine SceneMgr::MakeSceneObject() {
    eng::Scene* s = eng::Scene::Current();
    while (s) {
        eng::SceneObject* stale = s->Find(kSceneObjectName);
        if (!stale) {
            break;
        }
        eng::DestroyImmediate(stale);
    }
    if (!_sceneAH.IsValid()) {
        _sceneAH = Load(kTemplatePath);
    }
    ResLoadHandle tmplHandle = _sceneAH;
    eng::Until wait{[tmplHandle] { return tmplHandle.IsDone(); }};
    co_await std::move(wait);
    const auto tmpl = _sceneAH.ObjectAs<TemplateObject>();
    if (!tmpl || !tmpl->root()) {
        eng::Logger::Write(eng::LogType::Error,
                           std::string("the home scene's template ") + kTemplatePath + " did not load");
        _sceneAH = ResLoadHandle();  // the next switch tries again
        co_return;
    }
    eng::SceneObject* obj = eng::Instantiate(*tmpl->root());
    obj->SetName(std::string(kSceneObjectName));
    _sceneObj = obj;
    if (eng::SceneObject* cam = obj->FindChild("SceneCamera")) {
        if (!cam->GetComponent<eng::Camera>()) {
            cam->AddComponent<eng::Camera>();
        }
        if (const CameraSink& sink = eng::Global<CameraSinkSlot>().sink) {
            sink(cam);
        }
    }
    if (eng::SceneObject* map = obj->FindChild("BaseMap")) {
        _mapSR = map->GetComponent<eng::SpriteRenderer>();
    }
}

eng::Routine SceneMgr::DoSwitchMap(ESceneType scene, int32_t mapId) {
    _SwitchStartEvent();
    if (!_sceneObj) {
        co_await MakeSceneObject();
        if (!_sceneObj) {
            // The template did not load (logged): the switch ends here, so later switches are
            // accepted, and no picture is loaded for a scene object that is not there.
            _SwitchEndEvent();
            co_return;
        }
    }
    std::string picture;
    if (scene == _oriSceneType) {
        if (scene != ESceneType::Normal) {
            _oriMapId = mapId;
            _SwitchEndEvent();
            co_return;
        }
        if (mapId == _oriMapId) {
            _oriSceneType = ESceneType::Normal;
            _SwitchEndEvent();
            co_return;
        }
        picture = _sceneRoot + "map_" + std::to_string(mapId);
    } else if (scene == ESceneType::Normal) {
        picture = _sceneRoot + "map_" + std::to_string(mapId);
    } else if (scene == ESceneType::Union) {
        picture = _sceneRoot + "map_union";
    } else {
        // HeroPK and Unknown have no picture: the switch ends without a load.
        _SwitchEndEvent();
        co_return;
    }
    _loadingAH = Load(picture);
    ResLoadHandle loading = _loadingAH;
    eng::Until wait{[loading] { return loading.IsDone(); }};
    co_await std::move(wait);
    const auto texture = _loadingAH.ObjectAs<Texture>();
    if (!texture || !texture->record()) {
        // The old picture stays; the switch still ends so later switches are accepted.
        eng::Logger::Write(eng::LogType::Error, "the background " + picture + " did not load");
        _loadingAH.Release();
        _loadingAH = ResLoadHandle();
        _SwitchEndEvent();
        co_return;
    }
    if (_mapSR) {
        _mapSR->sprite = eng::Sprite::Create(picture, texture->record());
    }
    _orgAH.Release();
    _orgAH = _loadingAH;
    _loadingAH = ResLoadHandle();
    _oriMapId = mapId;
    _oriSceneType = scene;
    _SwitchEndEvent();
}

void SceneMgr::ReqSwitchBackground(int32_t mapId) {
    ScreenLockPort::Current()->AddLock("game.switchBackground", 5);
    auto req = CSTcpMsgReq::Create<MsgReqSwitchBackground>();
    req->bgPic = mapId;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(
        std::move(msg), [this](const std::shared_ptr<CSTcpMsg>& reply) { _OnSwitchRsp(reply); }, false, true, false);
}

void SceneMgr::_OnSwitchRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    ScreenLockPort::Current()->RemoveLock("game.switchBackground");
    const auto rsp = msg ? msg->RspAs<MsgRspSwitchBackground>() : nullptr;
    if (rsp && rsp->code == 0 && rsp->data && HallState::IsInstanceActive()) {
        SwitchBackground(ESceneType::Normal, rsp->data->bgPic);
    }
}

}  // namespace wendle
