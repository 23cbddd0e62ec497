// The managed object that receives the engine's frame calls through a hidden scene object of its own.
#pragma once

#include <string>
#include <string_view>

#include "app/CLoopImpl.h"
#include "app/CObject.h"
#include "app/ILoopInterface.h"
#include "engine/core/Life.h"
#include "engine/core/TypeName.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"

namespace wendle {

/// A managed object driven by the engine: its constructor makes a scene object named after
/// the class followed by "Loop", kept over scene loads, with a `CLoopImpl` that forwards the
/// frame, late-frame, scene-loaded and quit calls. Its routines run on that driver and end
/// with it. `Dispose(bool)` destroys the driver; the object then receives no engine calls.
class CLoopObject : public CObject, public ILoopInterface {
public:
    ~CLoopObject() override;

    using CObject::Dispose;

    void Update() override = 0;
    void LateUpdate() override {}
    void OnLevelLoaded(const eng::Scene& scene, eng::LoadSceneMode loadMode, bool isReload) override {
        (void)scene;
        (void)loadMode;
        (void)isReload;
    }
    void OnApplicationQuit() override {}

    /// Starts `routine` on the driver (it runs at once up to its first wait); an empty handle
    /// when the driver is gone.
    eng::RoutineHandle StartCoroutine(eng::Routine routine);
    /// Stops a routine of the driver, when the driver exists.
    void StopCoroutine(eng::RoutineHandle routine);
    /// Stops every routine started on the driver, when it exists.
    void StopAllCoroutines();
    /// The driver's scene object, or null once it is gone.
    [[nodiscard]] eng::SceneObject* GetGameObject() const;

    /// The driver, or null once it is gone.
    [[nodiscard]] CLoopImpl* impl() const { return impl_.get(); }

    /// The driver object's name for class T: its simple name followed by "Loop".
    template <class T>
    [[nodiscard]] static std::string LoopName() {
        return std::string(eng::SimpleTypeName<T>()) + "Loop";
    }

protected:
    /// Makes the driver object `objectName` in the current engine's scene (none, logged,
    /// without an engine). Subclasses pass `LoopName<Self>()`, C++ knowing no run-time class
    /// name while a base is being built.
    explicit CLoopObject(std::string objectName);

    /// Destroys the driver's scene object when it still exists and forgets the driver.
    void Dispose(bool disposed) override;

private:
    void DestroyDriver();

    eng::Ref<CLoopImpl> impl_;  ///< the hidden driver component (`impl`)
};

}  // namespace wendle
