// GameContext: choosing the context class of a match kind, and handing real time to its synchroniser.
#include "legacy/GameContext.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "foundation/design/TypeFactory.h"
#include "legacy/EmptyGameContext.h"
#include "legacy/GameModeAttribute.h"
#include "legacy/GameStuff.h"
#include "legacy/LocalFrameSynchr.h"

namespace wendle::legacy {
namespace {

// The empty context's mode marker is part of the program, as its class is.
[[maybe_unused]] const bool kRegistered = [] {
    eng::TypeRegistry::Global().AddMarker<EmptyGameContext>(std::make_shared<GameModeAttribute>(GameMode::Null));
    return true;
}();

GameContext* Keep(std::unique_ptr<GameContext> context) {
    GameContext* kept = context.get();
    GameStuff::SetGameContext(std::move(context));
    return kept;
}

}  // namespace

GameContext::~GameContext() = default;

GameContext* GameContext::Create(GameMode mode) {
    for (TypeFactory::Type type : TypeFactory::GetTypes<GameContext>()) {
        if (GameModeAttribute::Get(type) != mode) {
            continue;
        }
        if (std::unique_ptr<GameContext> made = TypeFactory::CreateInstance<GameContext>(type)) {
            return Keep(std::move(made));
        }
        break;  // the first class of the mode decides, whether or not it made a context
    }
    return Keep(std::make_unique<EmptyGameContext>());
}

void GameContext::Initialize() {
    auto synchr = std::make_unique<LocalFrameSynchr>();
    synchr->SetFrameAction([this](float dt) { UpdateFrame(dt); });
    frameSynchr_ = std::move(synchr);
}

void GameContext::UpdateLogic(float dt) {
    if (frameSynchr_) {
        frameSynchr_->Advance(dt, std::numeric_limits<int32_t>::max());
    }
}

}  // namespace wendle::legacy
