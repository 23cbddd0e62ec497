// The renderer blinker: brightness and blend colour per frame, and the caller-run brightness task.
#include "ui/common/widgets/ObjectBlinker.h"

#include "engine/core/Engine.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/BlinkRatio.h"

namespace wendle {
namespace {

// Makes renderers pulse by writing brightness and blend colour into property blocks from a ratio
// that advances with frame time. There are two ways in: the component, which collects its
// renderers on enabling and updates them itself, and a routine that the caller runs over a list of
// objects. Both share the same ratio helpers and the same brightness writer, and both hold
// renderers through liveness handles, so one destroyed midway is simply passed over.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = ObjectBlinker;
    table.Register<T>("ObjectBlinker", {Number<T>(
                                           "Interval", [](const T& t) { return t.Interval; },
                                           [](T& t, double v) { t.Interval = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

float FrameTime() { return static_cast<float>(eng::Engine::Current()->GetClock().DeltaTime()); }

// Every T of the live objects of `gos` and their active descendants.
template <class T>
std::vector<eng::Ref<T>> Collect(const std::vector<eng::Ref<eng::SceneObject>>& gos) {
    // Raw pointers serve only within this call; the result turns them into handles that notice
    // destruction.
    std::vector<T*> found;
    for (const auto& go : gos) {
        if (const eng::SceneObject* o = go.get()) {
            o->GetComponentsInChildren<T>(found, false);
        }
    }
    return {found.begin(), found.end()};
}

std::vector<eng::Ref<eng::SceneObject>> Refs(const std::vector<eng::SceneObject*>& gos) {
    return {gos.begin(), gos.end()};
}

// Read, changed, written back: the renderer's other block values stay.
void SetBrightness(const std::vector<eng::Ref<eng::SpriteRenderer>>& renderers, eng::MaterialPropertyBlock& block,
                   float brightness) {
    for (const auto& ref : renderers) {
        if (eng::SpriteRenderer* r = ref.get()) {
            r->GetPropertyBlock(block);
            block.SetFloat(ObjectBlinker::kBrightness, brightness);
            r->SetPropertyBlock(block);
        }
    }
}

// The task behind DoBlink, holding liveness handles: objects may go while it runs.
eng::Routine BlinkTask(float interval, std::vector<eng::Ref<eng::SceneObject>> gos) {
    const std::vector<eng::Ref<eng::SpriteRenderer>> renderers = Collect<eng::SpriteRenderer>(gos);
    eng::MaterialPropertyBlock block;
    float ratio = 0;
    for (;;) {
        // Written before the first wait, so the blink starts from ratio 0 in the very first step.
        SetBrightness(renderers, block, 2 - BlinkDistance(ratio));
        co_await eng::NextFrame{};
        ratio = AdvanceBlinkRatio(ratio, FrameTime(), interval);
    }
}

}  // namespace

ObjectBlinker* ObjectBlinker::AddBlink(eng::SceneObject* go, float interval, float duration) {
    if (!go || !go->IsAlive()) {
        return nullptr;
    }
    ObjectBlinker* b = go->GetComponent<ObjectBlinker>();
    if (!b) {
        b = go->AddComponent<ObjectBlinker>();
    }
    b->Interval = interval;
    // A duration of 0 or less leaves an earlier pending stop in force. With a positive one the
    // stop moves: a call with 3 seconds, followed 2 seconds later by a call with 5, stops at
    // second 7 instead of 3.
    if (duration > 0) {
        b->CancelInvoke(&ObjectBlinker::StopBlink);
        b->Invoke(&ObjectBlinker::StopBlink, duration);
    }
    return b;
}

void ObjectBlinker::RemoveBlink(eng::SceneObject* go) {
    if (ObjectBlinker* b = go && go->IsAlive() ? go->GetComponent<ObjectBlinker>() : nullptr) {
        // At once: a deferred destroy would leave the blinker to be found (and lost) by an
        // AddBlink later in the same frame.
        eng::DestroyImmediate(b);
    }
}

eng::Routine ObjectBlinker::DoBlink(float interval, const std::vector<eng::SceneObject*>& gos) {
    // The raw pointers become handles here, before the routine's first step, so an object
    // destroyed in between is skipped rather than dereferenced.
    return BlinkTask(interval, Refs(gos));
}

void ObjectBlinker::DoStopBlink(const std::vector<eng::SceneObject*>& gos) {
    eng::MaterialPropertyBlock block;
    SetBrightness(Collect<eng::SpriteRenderer>(Refs(gos)), block, 1);
}

// Destroys the object it runs on, so no member may be touched after this call.
void ObjectBlinker::StopBlink() { eng::DestroyImmediate(this); }

// Renderers added or activated below the object later are not picked up until the next enabling.
// The ratio is reset before Apply, so each enabling starts from the resting look.
void ObjectBlinker::OnEnable() {
    const std::vector<eng::Ref<eng::SceneObject>> self{&GameObject()};
    spriteRenderers_ = Collect<eng::SpriteRenderer>(self);
    meshRenderers_ = Collect<eng::MeshRenderer>(self);
    block_ = eng::MaterialPropertyBlock();
    ratio_ = 0;
    Apply();
}

// Works on the lists gathered at enabling, so the same renderers that were blinking are put back
// to rest.
void ObjectBlinker::OnDisable() {
    ratio_ = 0;
    Apply();
}

void ObjectBlinker::Update() {
    ratio_ = AdvanceBlinkRatio(ratio_, FrameTime(), Interval);
    Apply();
}

// Distance 1 is the resting look and 0 the peak: at 0.25 sprites get brightness 1.75 and meshes a
// blend alpha of 0.75.
void ObjectBlinker::Apply() {
    const float d = BlinkDistance(ratio_);
    SetBrightness(spriteRenderers_, block_, 2 - d);
    // SetBrightness leaves the last sprite's values in the shared block; without clearing they
    // would be passed on to the meshes.
    block_.Clear();
    block_.SetColor(kBlendColor, eng::Color{1, 1, 1, 1 - d});
    for (const auto& ref : meshRenderers_) {
        if (eng::MeshRenderer* r = ref.get()) {
            r->SetPropertyBlock(block_);
        }
    }
}

}  // namespace wendle
