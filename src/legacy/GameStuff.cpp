// GameStuff: the current context and the rendered frame's timing values.
#include "legacy/GameStuff.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/Transform.h"
#include "legacy/GameContext.h"

namespace wendle::legacy {

// Defined here, where `legacy::GameContext` is a complete type; the header only forward-declares
// it, and the `unique_ptr` member needs the full class to delete it.
GameStuff::Fields::Fields() = default;
GameStuff::Fields::~Fields() = default;

GameStuff::Fields& GameStuff::Statics() { return eng::Global<Fields>(); }

eng::Transform* GameStuff::LandRoot() { return Statics().LandRoot.get(); }

void GameStuff::SetLandRoot(eng::Transform* root) { Statics().LandRoot = root; }

legacy::GameContext* GameStuff::GameContext() { return Statics().GameContext.get(); }

void GameStuff::SetGameContext(std::unique_ptr<legacy::GameContext> context) {
    // The pointer is switched before the old context is deleted, so a destructor calling
    // `GameContext()` gets the new one.
    Statics().GameContext = std::move(context);
}

void GameStuff::BeginFrame() {
    Fields& f = Statics();
    f._frameTimeOver = false;
    f.FrameStartTime = static_cast<float>(eng::Time::RealtimeSinceStartup());
    // Without a current engine the application is not asked, and 0 selects the 10 s budget.
    const int target = eng::Engine::Current() ? eng::Application::Get().targetFrameRate : 0;
    // A target of 60 gives 0.5 / 60, about 0.0083 s; testing below 1 also keeps zero out of the
    // division.
    f.FramePreferTime = target < 1 ? 10.0f : 0.5f / static_cast<float>(target);
}

}  // namespace wendle::legacy
