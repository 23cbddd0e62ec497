// The home scene: the scene object with the game camera and the background picture, and its switches.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"
#include "ui/common/resources/ResLoadHandle.h"

namespace eng {
class SceneObject;
class SpriteRenderer;
}  // namespace eng

namespace wendle {

class CSTcpMsg;

/// The scene types the background follows.
enum class ESceneType : int32_t {
    Unknown = -1,  ///< nothing shown yet
    Normal = 0,    ///< the home base; its picture is chosen by map id
    Union = 1,     ///< the alliance city; one fixed picture
    HeroPK = 2,    ///< no background of its own
};

/// Owns the scene object "SceneObject" with the game camera ("SceneCamera") and the background
/// sprite ("BaseMap"), made from its template on the first switch; swaps the background picture
/// when the scene type or the map id changes, announces each switch's start and end, and sends
/// the player's choice of background. One switch at a time through SwitchBackground. A switch
/// whose picture fails to load still ends (the old picture stays); HeroPK and Unknown load nothing.
class SceneMgr : public MonoSingleton<SceneMgr>, public AutoCreateSingletonAttribute {
public:
    /// Where the scene object's template is read.
    static constexpr const char* kTemplatePath = "Assets/ArtResources/Scene/SceneObject.layout";
    /// Receives the camera object of a new scene object: the boot object's game camera.
    using CameraSink = std::function<void(eng::SceneObject* sceneCamera)>;
    /// Installs the receiver of the game camera (empty: none). Global state: a reset removes it.
    static void SetGameCameraSink(CameraSink sink);

    /// Starts a switch or answers at once; ignored while a switch runs.
    void SwitchBackground(ESceneType scene, int32_t mapId);
    /// The same switch as a routine the caller waits on; it does not look at the running flag
    /// and always clears it at its end.
    eng::Routine SwitchBackgroundCor(ESceneType scene, int32_t mapId);
    /// The switch itself.
    eng::Routine DoSwitchMap(ESceneType scene, int32_t mapId);
    /// Sends the chosen background under a 5 s screen lock.
    void ReqSwitchBackground(int32_t mapId);
    void _OnSwitchRsp(const std::shared_ptr<CSTcpMsg>& msg);

    [[nodiscard]] bool IsLoading() const { return _bIsLoading; }
    [[nodiscard]] int32_t ShownMapId() const { return _oriMapId; }
    [[nodiscard]] ESceneType ShownSceneType() const { return _oriSceneType; }
    /// The scene object, or null before the first switch.
    [[nodiscard]] eng::SceneObject* SceneObj() const { return _sceneObj.get(); }
    /// The background's renderer, or null before the first switch.
    [[nodiscard]] eng::SpriteRenderer* MapRenderer() const { return _mapSR.get(); }

    /// Lets go of the pictures and the template while the scene still runs.
    void Uninitialize() override;

private:
    void _SwitchStartEvent();
    void _SwitchEndEvent();
    eng::Routine MakeSceneObject();

    std::string _sceneRoot = "Assets/ArtResources/Textures/FullTextures/Map/";  ///< folder of the pictures
    ResLoadHandle _sceneAH;                                                     ///< the template, kept for the process
    eng::Ref<eng::SceneObject> _sceneObj;                                       ///< the scene object
    eng::Ref<eng::SpriteRenderer> _mapSR;                                       ///< the renderer of "BaseMap"
    int32_t _oriMapId = -1;                                                     ///< the map id shown
    ResLoadHandle _orgAH;                                                       ///< the picture shown
    ResLoadHandle _loadingAH;                                                   ///< the picture being loaded
    ESceneType _oriSceneType = ESceneType::Unknown;                             ///< the scene type shown
    bool _bIsLoading = false;                                                   ///< a switch is running
};

}  // namespace wendle
