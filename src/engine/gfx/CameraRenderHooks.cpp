// The after-camera pass: callbacks per camera and the frame's screen-line draw list.
#include "engine/gfx/CameraRenderHooks.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RendererRegistry.h"
#include "engine/ui/UiSnapshot.h"
#include "engine/ui/UiSystem.h"

namespace eng {

CameraRenderHooks::CameraRenderHooks(Engine& engine) : engine_(engine), link_(MakeLink(this)) {
    // The renderers' pass is hooked first, so the callbacks run after every camera has drawn;
    // the UI system is made first too, so it outlives the snapshot source given to it.
    engine_.Get<RendererRegistry>();
    engine_.Get<CameraRegistry>();
    engine_.Get<UiSystem>().SetLineSource([this](std::vector<UiSnapshotLine>& out) {
        for (const ScreenLine& l : lines_) {
            out.push_back(UiSnapshotLine{l.from, l.to, l.color});
        }
    });
    frameHook_ = engine_.Loop().Add(Phase::Render, [this] { Render(); });
}

CameraRenderHooks::~CameraRenderHooks() {
    frameHook_.Reset();
    link_.reset();
    if (UiSystem* ui = engine_.Find<UiSystem>()) {
        ui->SetLineSource(nullptr);
    }
}

CameraRenderHooks* CameraRenderHooks::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Get<CameraRenderHooks>() : nullptr;
}

CameraRenderHooks* CameraRenderHooks::Existing() {
    Engine* e = Engine::Current();
    return e ? e->Find<CameraRenderHooks>() : nullptr;
}

Subscription CameraRenderHooks::AddAfterCamera(Hook hook) {
    const uint64_t id = ++nextId_;
    hooks_.push_back(Entry{id, std::move(hook)});
    return Subscription(link_, id);
}

void CameraRenderHooks::Line(Vector2 from, Vector2 to, Color color) {
    // Screen pixels are the same whichever camera has just rendered: a line drawn again after a later camera lands on
    // the pixels it already covers, so the screen shows it once.
    const bool onScreen = std::any_of(lines_.begin(), lines_.end(), [&](const ScreenLine& l) {
        return l.from == from && l.to == to && l.color == color;
    });
    if (!onScreen) {
        lines_.push_back(ScreenLine{from, to, color});
    }
}

void CameraRenderHooks::Unsubscribe(uint64_t id) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == hooks_.end()) {
        return;
    }
    if (inPass_) {
        // The pass walks the list by index: the slot stays, empty, until the pass ends.
        it->hook = nullptr;
        it->id = 0;
    } else {
        hooks_.erase(it);
    }
}

bool CameraRenderHooks::Subscribed(uint64_t id) const {
    return id != 0 && std::any_of(hooks_.begin(), hooks_.end(), [id](const Entry& e) { return e.id == id; });
}

void CameraRenderHooks::Render() {
    lines_.clear();
    if (hooks_.empty()) {
        return;
    }
    const CameraRegistry* registry = engine_.Find<CameraRegistry>();
    if (!registry) {
        return;
    }
    cameras_.clear();
    for (Camera* c : registry->Cameras()) {
        if (c && c->IsActiveAndEnabled()) {
            cameras_.push_back(c);
        }
    }
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    inPass_ = true;
    // Callbacks added during the pass wait for the next one.
    const size_t count = hooks_.size();
    for (Camera* c : cameras_) {
        for (size_t i = 0; i < count; ++i) {
            if (hooks_[i].hook) {
                // Copied: the callback may remove itself, which empties its slot.
                Hook hook = hooks_[i].hook;
                hook(*c);
            }
        }
    }
    inPass_ = false;
    std::erase_if(hooks_, [](const Entry& e) { return !e.hook; });
}

}  // namespace eng
