// The sprite-sheet description files, read through the game's asset loader.
#include "SpriteSheetSource.h"

#include <memory>
#include <utility>

#include "app/AssetsLoader.h"
#include "app/Global.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/common/resources/ResObject.h"

namespace wendle::app {
// LoadText starts the load and parks the receiver, WaitForText waits out the handle and keeps the
// text, and Deliver, queued on the scheduler, hands it over. There is one slot each for receiver,
// text and routine, so the next LoadText belongs after the delivery.
eng::Routine AssetsLoaderPListSource::WaitForText(ResLoadHandle handle) {
    {
        // The inner block ends the condition's own copy of the handle before Release below; an
        // invalid handle ends the wait at once.
        eng::Until loaded{[handle] { return !handle.IsValid() || handle.IsDone(); }};
        co_await std::move(loaded);
    }
    text_.reset();
    if (const auto file = handle.ObjectAs<TextAsset>()) {
        text_ = file->text();
    }
    handle.Release();
    Scheduler::Instance()->AddSingleTask(Action(this, &AssetsLoaderPListSource::Deliver));
}

void AssetsLoaderPListSource::Deliver() {
    // The slot is emptied before the call, since the receiver may start the next load, which fills
    // it again.
    auto done = std::move(pending_);
    pending_ = nullptr;
    if (done) {
        done(std::exchange(text_, std::nullopt));
    }
}

void AssetsLoaderPListSource::LoadText(std::string_view path, std::function<void(std::optional<std::string>)> done) {
    std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    ResLoadHandle handle = loader ? loader->AsyncLoad(path, true) : ResLoadHandle::Nothing();
    pending_ = std::move(done);
    Scheduler::Instance()->StartCoroutine(WaitForText(std::move(handle)), routine_);
}

}  // namespace wendle::app
