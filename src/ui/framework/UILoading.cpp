// The cloud transition.
#include "ui/framework/UILoading.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Slides five clouds from their laid-out places to the local origin to hide a change behind them,
// then back out. Awake records those places and publishes the instance that the static routines
// wait for. Each routine first opens the dialog, then runs the caller's work on the covered side
// of the slide: after it when closing, before it when opening. Neither closes the dialog, so the
// clouds and the mask are merely switched off at the end of an opening.
constexpr const char* kCloudNames[5] = {"goUpLeft", "goUpCenter", "goUpRight", "goDownLeft", "goDownRight"};

struct LoadingState {
    eng::Ref<UILoading> instance;  ///< `_instance`
};

LoadingState& State() { return eng::Global<LoadingState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UILoading::RegisterClass();
    return true;
}();

}  // namespace

// The clouds in order, each filling its slot, then the input mask.
const BindTable<UILoading>& UILoading::Bindings() {
    static const BindTable<UILoading> table = [] {
        BindTable<UILoading> t;
        for (size_t i = 0; i < std::size(kCloudNames); ++i) {
            // The loop index is captured by value because the binder can run after the loop has
            // ended; it ties name i to clouds[i], which MoveClouds pairs with cloudsOrginPos[i].
            t.emplace_back(eng::WidgetRow{kCloudNames[i], eng::WidgetKind::Img, {}},
                           [i](UILoading& ui, UILink& link) { ui.clouds[i] = link.Get(kCloudNames[i]); });
        }
        t.push_back(Bind::Widget(eng::WidgetRow{"goCantInputMask", eng::WidgetKind::Registered, "UIImageEmpty"},
                                 &UILoading::goCantInputMask));
        return t;
    }();
    return table;
}

void UILoading::RegisterClass() { DialogRegistry::RegisterBound<UILoading, CGameUI>(kResKey, true, Bindings()); }

UILoading* UILoading::instance() { return State().instance.get(); }

void UILoading::Awake() {
    CGameUI::Awake();
    for (size_t i = 0; i < clouds.size(); ++i) {
        // Must be read before any slide, since MoveClouds overwrites the positions; a missing
        // cloud stores zero and is skipped later.
        cloudsOrginPos[i] = clouds[i] ? clouds[i]->transform().LocalPosition() : eng::Vector3{};
    }
    if (goCantInputMask) {
        goCantInputMask->SetActive(false);
    }
    for (auto& c : clouds) {
        if (c) {
            c->SetActive(true);
        }
    }
    State().instance = this;
}

void UILoading::OnDestroy() {
    CGameUI::OnDestroy();
    // Another instance may already have replaced this one; clearing only an own or dead entry
    // keeps it.
    if (State().instance.get() == this || !State().instance) {
        State().instance = nullptr;
    }
}

void UILoading::SetCloudsVisible(bool visible) {
    for (auto& c : clouds) {
        if (c) {
            c->SetActive(visible);
        }
    }
    if (goCantInputMask) {
        goCantInputMask->SetActive(visible);
    }
}

void UILoading::MoveClouds(float t, bool fromRecorded) {
    for (size_t i = 0; i < clouds.size(); ++i) {
        if (!clouds[i]) {
            continue;
        }
        const eng::Vector3 rec = cloudsOrginPos[i];
        const eng::Vector3 origin{0, 0, 0};
        const eng::Vector3 from = fromRecorded ? rec : origin;
        const eng::Vector3 to = fromRecorded ? origin : rec;
        // With a recorded x of -800, t = 0.25 gives -600 while closing and -200 while opening.
        clouds[i]->transform().SetLocalPosition(from + (to - from) * t);
    }
}

eng::Routine UILoading::LoadingInstace() {
    if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UILoading>();
    }
    do {
        co_await eng::NextFrame{};
    } while (!instance());
}

eng::Routine UILoading::CloseRoutine(std::function<void()> action, eng::Routine routine) {
    co_await LoadingInstace();
    // The reference is tested again at each step because the dialog can be destroyed while the
    // routine is suspended; the timing and the action go on without it.
    eng::Ref<UILoading> self(instance());
    if (self) {
        self->SetCloudsVisible(true);
    }
    float elapsed = 0;
    while (elapsed < time_close) {
        elapsed += static_cast<float>(eng::Time::FixedDeltaTime());
        // The last step can overshoot: with steps of 0.02 s the 18th reaches 0.36 s, and the clamp
        // holds t at 1 so the clouds end exactly at the origin.
        const float t = std::clamp(elapsed / time_close, 0.0f, 1.0f);
        if (self) {
            self->MoveClouds(t, true);
        }
        co_await eng::WaitForFixedUpdate{};
    }
    if (action) {
        action();
    }
    if (routine.Valid()) {
        co_await std::move(routine);
    }
}

eng::Routine UILoading::OpenRoutine(std::function<void()> action, eng::Routine routine) {
    co_await LoadingInstace();
    eng::Ref<UILoading> self(instance());
    // The work comes before the slide, so what it changes is in place by the time the clouds begin
    // to part.
    if (action) {
        action();
    }
    if (routine.Valid()) {
        co_await std::move(routine);
    }
    float elapsed = 0;
    while (elapsed < time_Open) {
        elapsed += static_cast<float>(eng::Time::FixedDeltaTime());
        const float t = std::clamp(elapsed / time_Open, 0.0f, 1.0f);
        if (self) {
            self->MoveClouds(t, false);
        }
        co_await eng::WaitForFixedUpdate{};
    }
    if (self) {
        self->SetCloudsVisible(false);
    }
}

eng::Routine UILoading::CloudsCLose(std::function<void()> action) { return CloseRoutine(std::move(action), {}); }
eng::Routine UILoading::CloudsOpen(std::function<void()> action) { return OpenRoutine(std::move(action), {}); }
eng::Routine UILoading::ICloudsCLose(eng::Routine routine) { return CloseRoutine(nullptr, std::move(routine)); }
eng::Routine UILoading::ICloudsOpen(eng::Routine routine) { return OpenRoutine(nullptr, std::move(routine)); }

}  // namespace wendle
