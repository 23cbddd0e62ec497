// The routine engine.
#include "app/CCoroutineEngine.h"

#include <utility>

namespace wendle {

// Runs routines and commands on the driver made by the base class, and destroys recorded objects
// from the frame calls that driver forwards. AddQueueCmd and SafeDestroy just store their
// argument; LateUpdate later starts the stored commands and Update destroys one object. One-by-one
// commands bypass LateUpdate through a queue shared with a OneByOne component on the same driver.
CCoroutineEngine::CCoroutineEngine() : CLoopObject(LoopName<CCoroutineEngine>()) {
    unusedObjectList_.reserve(128);
    // Without a current scene the base makes no driver, so `onebyone_` stays null, HasOneByOne
    // returns false and one-by-one commands wait until Dispose clears them.
    if (eng::SceneObject* driver = GetGameObject()) {
        OneByOne* runner = driver->AddComponent<OneByOne>();
        runner->SetQueue(onebyoneQueue_);
        onebyone_ = runner;
    }
}

CCoroutineEngine::~CCoroutineEngine() = default;

eng::RoutineHandle CCoroutineEngine::Execute(eng::Routine routine) { return StartCoroutine(std::move(routine)); }

void CCoroutineEngine::Stop(eng::RoutineHandle routine) { StopCoroutine(routine); }

void CCoroutineEngine::StopAll() {
    StopAllCoroutines();
    std::lock_guard<std::mutex> guard(queueLock_);
    queue_.clear();
}

void CCoroutineEngine::AddQueueCmd(std::shared_ptr<IQueueCmd> cmd, bool oneByOne) {
    if (!cmd) {
        return;
    }
    if (oneByOne) {
        onebyoneQueue_->Push(std::move(cmd));
        return;
    }
    std::lock_guard<std::mutex> guard(queueLock_);
    queue_.push_back(std::move(cmd));
}

bool CCoroutineEngine::HasOneByOne() const {
    OneByOne* runner = onebyone_.get();
    return runner && runner->Busy();
}

void CCoroutineEngine::SafeDestroy(eng::SceneObject* obj) {
    if (obj) {
        Record(Unused{obj, nullptr});
    }
}

void CCoroutineEngine::SafeDestroy(eng::Component* obj) {
    if (obj) {
        Record(Unused{nullptr, obj});
    }
}

void CCoroutineEngine::Record(Unused unused) {
    std::lock_guard<std::mutex> guard(unusedLock_);
    unusedObjectList_.push_back(std::move(unused));
}

void CCoroutineEngine::SafeDestroyUnusedObject() {
    Unused last;
    {
        std::lock_guard<std::mutex> guard(unusedLock_);
        if (unusedObjectList_.empty()) {
            return;
        }
        // Newest first: with A, B, C recorded, this call takes C and the next takes B, unless more
        // are recorded between.
        last = std::move(unusedObjectList_.back());
        unusedObjectList_.pop_back();
    }
    DestroyUnused(last);
}

void CCoroutineEngine::DestroyUnused(const Unused& unused) {
    // An object destroyed meanwhile (or recorded twice) tests as absent and is skipped.
    if (eng::SceneObject* obj = unused.object.get()) {
        eng::Destroy(obj);
    } else if (eng::Component* c = unused.component.get()) {
        eng::Destroy(c);
    }
}

void CCoroutineEngine::Update() { SafeDestroyUnusedObject(); }

void CCoroutineEngine::LateUpdate() {
    for (;;) {
        std::shared_ptr<IQueueCmd> cmd;
        {
            std::lock_guard<std::mutex> guard(queueLock_);
            if (queue_.empty()) {
                return;
            }
            cmd = std::move(queue_.front());
            queue_.pop_front();
        }
        // Started outside the lock, because a command runs at once up to its first wait and may
        // call AddQueueCmd, which takes the same non-recursive mutex.
        Execute(Run(std::move(cmd)));
    }
}

eng::Routine CCoroutineEngine::Run(std::shared_ptr<IQueueCmd> cmd) {
    // The command lives as long as its routine: the routine may read the command's fields.
    co_await cmd->Execute();
}

void CCoroutineEngine::Dispose(bool disposed) {
    StopAllCoroutines();
    // Destroys the driver immediately, and the one-by-one runner with it, before its queue is
    // cleared below.
    CLoopObject::Dispose(disposed);
    onebyone_ = nullptr;
    onebyoneQueue_->Clear();
    {
        std::lock_guard<std::mutex> guard(queueLock_);
        queue_.clear();
    }
    std::vector<Unused> doomed;
    {
        std::lock_guard<std::mutex> guard(unusedLock_);
        // Swapping keeps the lock short and lets a destruction record further objects without
        // deadlock.
        doomed.swap(unusedObjectList_);
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        DestroyUnused(*it);
    }
}

}  // namespace wendle
