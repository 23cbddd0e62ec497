// The loop object and its hidden driver object.
#include "app/CLoopObject.h"

#include "engine/core/Log.h"

namespace wendle {

CLoopObject::CLoopObject(std::string objectName) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) {
        eng::Logger::Write(eng::LogType::Error, "cannot make the driver object " + objectName + ": no engine");
        return;
    }
    eng::SceneObject* obj = scene->CreateObject(std::move(objectName));
    obj->DontDestroyOnLoad();
    CLoopImpl* driver = obj->AddComponent<CLoopImpl>();
    driver->loop = this;
    impl_ = driver;
}

CLoopObject::~CLoopObject() { DestroyDriver(); }

void CLoopObject::Dispose(bool disposed) {
    (void)disposed;
    DestroyDriver();
}

void CLoopObject::DestroyDriver() {
    if (CLoopImpl* driver = impl_.get()) {
        driver->loop = nullptr;  // no call reaches this object from here on
        // At once, so the routines on the driver stop now and none outlives this object.
        eng::DestroyImmediate(&driver->GameObject());
    }
    impl_ = nullptr;
}

eng::RoutineHandle CLoopObject::StartCoroutine(eng::Routine routine) {
    CLoopImpl* driver = impl_.get();
    return driver ? driver->StartRoutine(std::move(routine)) : eng::RoutineHandle{};
}

void CLoopObject::StopCoroutine(eng::RoutineHandle routine) {
    if (CLoopImpl* driver = impl_.get()) {
        driver->StopRoutine(routine);
    }
}

void CLoopObject::StopAllCoroutines() {
    if (CLoopImpl* driver = impl_.get()) {
        driver->StopAllRoutines();
    }
}

eng::SceneObject* CLoopObject::GetGameObject() const {
    CLoopImpl* driver = impl_.get();
    return driver ? &driver->GameObject() : nullptr;
}

}  // namespace wendle
