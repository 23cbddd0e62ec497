// The entity layer's asset cache, fed by the game's asset loader, and the game flow's front to that cache.
#include "AssetsLoaderResSource.h"

#include <memory>
#include <utility>

#include "app/AssetsLoader.h"
#include "app/Global.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "ui/common/resources/ResObject.h"

namespace wendle::app {

// With no loader the empty handle is still queued, so `done` is called from a later `Poll` and not
// from inside this call.
void AssetsLoaderResSource::LoadAsync(const std::string& path, std::function<void(eng::TexturePtr)> done) {
    std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    ResLoadHandle handle = loader ? loader->AsyncLoad<Texture>(path, true) : ResLoadHandle::Nothing();
    Start(std::move(handle), [done = std::move(done)](const ResLoadHandle& h) {
        const std::shared_ptr<Texture> texture = h.ObjectAs<Texture>();
        done(texture ? texture->record() : nullptr);
    });
}

void AssetsLoaderResSource::LoadTemplateAsync(const std::string& path, std::function<void(eng::SceneObject*)> done) {
    std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    ResLoadHandle handle = loader ? loader->AsyncLoad<TemplateObject>(path, true) : ResLoadHandle::Nothing();
    Start(std::move(handle), [done = std::move(done)](const ResLoadHandle& h) {
        const std::shared_ptr<TemplateObject> object = h.ObjectAs<TemplateObject>();
        done(object ? object->root() : nullptr);
    });
}

// The first queued load adds the per-frame `Poll`; later ones share it while `poll_` is set. With
// no current engine the load only waits in `pending_`, and the next `Start` tries to subscribe
// again.
void AssetsLoaderResSource::Start(ResLoadHandle handle, std::function<void(const ResLoadHandle&)> answer) {
    pending_.push_back({std::move(handle), std::move(answer)});
    if (!poll_) {
        if (eng::Engine* engine = eng::Engine::Current()) {
            poll_ = engine->Loop().Add(eng::Phase::Update, [this] { Poll(); });
        }
    }
}

void AssetsLoaderResSource::Poll() {
    // Answers may start further loads; those are looked at from the next frame on.
    std::vector<Load> ended;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // An invalid handle counts as ended, or a load without a loader would wait forever.
        if (!it->handle.IsValid() || it->handle.IsDone()) {
            ended.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Runs on the local list because an answer may call `Start`, whose push into `pending_` would
    // invalidate the iterator above.
    for (Load& load : ended) {
        // Held before the answer runs, so the asset has an owner by the time the callback receives
        // it.
        if (load.handle.IsValid()) {
            held_.push_back(load.handle);
        }
        load.answer(load.handle);
    }
    // Checked only after the answers: a load one of them started keeps the poll alive.
    if (pending_.empty()) {
        poll_.Reset();
    }
}

// Pending entries stay queued so that their callbacks still run; held ones were already answered
// and can go.
void AssetsLoaderResSource::ReleaseAll() {
    for (Load& load : pending_) {
        load.handle.Release();  // answered null on the next look
    }
    for (ResLoadHandle& handle : held_) {
        handle.Release();
    }
    held_.clear();
}

ResProcessorFront::ResProcessorFront() { ResProcessor::SetSource(&source_); }

// The body runs before `source_` is destroyed, so the cache lets go of the pointer while it is
// still valid.
ResProcessorFront::~ResProcessorFront() { ResProcessor::DropSource(&source_); }

void ResProcessorFront::ClearAll() { ResProcessor::ClearAll(); }

// `failed` matters only when no node came back: false with `failed` unset means the load is still
// running.
ResProcessorPort::Load ResProcessorFront::AllocateNodeAsync(const std::string& path) {
    bool failed = false;
    if (ResProcessor::AllocateNodeAsync(path, &failed)) {
        return Load::Loaded;
    }
    return failed ? Load::Failed : Load::Loading;
}

}  // namespace wendle::app
