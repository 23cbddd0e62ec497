// The world map's scene objects: the roots made on the first entry, the map's template loaded once
// per process, and the switch between the home base and the map.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace eng {
class SceneObject;
}

namespace wendle {

struct MsgRspLogin;

class LoadSlgMapMgr : public Singleton<LoadSlgMapMgr>, public AutoCreateSingletonAttribute {
public:
    /// The map's template, in the scene folder of the art resources.
    static constexpr const char* LoadMapObject = "Assets/ArtResources/Scenes/SlgMap.layout";
    static constexpr const char* kRootName = "slgRoot";
    static constexpr const char* kMapRootName = "mapRoot";
    static constexpr const char* kMapName = "SlgMap";
    static constexpr const char* kSceneObjectName = "SceneObject";

    /// Set when the template load starts and never cleared: the map loads once per process.
    bool isLoadingMap = false;
    /// The map's object exists (or its load ended).
    bool isLoadedMap = false;
    /// The map is shown.
    bool isEnterMap = false;

    /// Nothing to do at login: the map's objects are made on the first entry.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }
    /// Makes the roots and starts the template load, once.
    void InitMap();
    /// Shows the map over the home base, or the home base again.
    void EnterMap(bool isEnter);

    [[nodiscard]] eng::SceneObject* Root() const { return _root.get(); }
    [[nodiscard]] eng::SceneObject* MapRoot() const { return mapRoot.get(); }
    [[nodiscard]] eng::SceneObject* SceneObject() const { return _sceneObject.get(); }
    /// The map object last bound as the map's tile selection; null before the first binding.
    [[nodiscard]] eng::SceneObject* BoundMap() const { return _boundMap.get(); }

private:
    friend class Singleton<LoadSlgMapMgr>;
    LoadSlgMapMgr() = default;
    ~LoadSlgMapMgr() override = default;

    eng::Routine LoadMap();
    /// Gives the map object's tile selection to the map manager and lets it hand over its references.
    void BindMap(eng::SceneObject* slgMap);

    eng::Ref<eng::SceneObject> _root;
    eng::Ref<eng::SceneObject> mapRoot;
    eng::Ref<eng::SceneObject> _sceneObject;
    eng::Ref<eng::SceneObject> _boundMap;
};

}  // namespace wendle
