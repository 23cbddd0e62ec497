// Pressing UI widgets by injected pointer events.
#include "engine/ui/UiPresser.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PressPassThrough.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

/// The root canvas the object is drawn on, or null.
const Canvas* CanvasAbove(const SceneObject& o) {
    for (const SceneObject* at = &o; at; at = at->parent()) {
        if (const auto* canvas = at->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
            return canvas;
        }
    }
    return nullptr;
}

/// The path split at its slashes.
std::vector<std::string_view> Steps(std::string_view path) {
    std::vector<std::string_view> steps;
    for (size_t start = 0; start <= path.size();) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) {
            slash = path.size();
        }
        steps.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return steps;
}

/// True for an indexed step "#N" (digits only after the hash), with N in `index`.
bool IndexStep(std::string_view step, size_t& index) {
    if (step.size() < 2 || step.front() != '#' || step.size() > 10) {
        return false;
    }
    index = 0;
    for (char c : step.substr(1)) {
        if (c < '0' || c > '9') {
            return false;
        }
        index = index * 10 + static_cast<size_t>(c - '0');
    }
    return true;
}

/// The `n`-th active child of `o` (0-based, inactive children not counted), or null.
SceneObject* ActiveChild(const SceneObject& o, size_t n) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject* c = o.GetChild(i);
        if (c && c->IsAlive() && c->ActiveSelf() && n-- == 0) {
            return c;
        }
    }
    return nullptr;
}

/// True when `o`'s ancestors match `names` (last first) below `root`, never `root` itself.
bool MatchesUpBelow(const SceneObject& o, const std::vector<std::string_view>& names, const SceneObject& root) {
    const SceneObject* at = &o;
    for (size_t i = names.size() - 1; i-- > 0;) {
        at = at->parent();
        if (!at || at == &root || at->name() != names[i]) {
            return false;
        }
    }
    return true;
}

/// The first active object below `root` (depth first) whose own name and its parents' names
/// match `names`, or null.
SceneObject* FindBelow(const SceneObject& root, const std::vector<std::string_view>& names, const SceneObject& at) {
    for (size_t i = 0; i < at.ChildCount(); ++i) {
        SceneObject* c = at.GetChild(i);
        if (!c || !c->IsAlive() || !c->ActiveSelf()) {
            continue;
        }
        if (c->name() == names.back() && MatchesUpBelow(*c, names, root)) {
            return c;
        }
        if (SceneObject* found = FindBelow(root, names, *c)) {
            return found;
        }
    }
    return nullptr;
}

/// Joins steps [from, to) with slashes.
std::string Join(const std::vector<std::string_view>& steps, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (i > from) {
            out += '/';
        }
        out += steps[i];
    }
    return out;
}

/// Resolves `steps` below `within` (in the whole scene when null); "#N" steps pick active children.
SceneObject* Resolve(const SceneObject* within, const std::vector<std::string_view>& steps) {
    size_t first = 0, index = 0;
    while (first < steps.size() && !IndexStep(steps[first], index)) {
        ++first;
    }
    SceneObject* at = nullptr;
    if (first == 0) {
        at = const_cast<SceneObject*>(within);  // "#N" first: a child of `within` itself
    } else if (within) {
        const std::vector<std::string_view> names(steps.begin(), steps.begin() + static_cast<long>(first));
        at = FindBelow(*within, names, *within);
    } else {
        at = SceneObject::Find(Join(steps, 0, first));
    }
    if (!at || first == steps.size()) {
        return at;
    }
    at = ActiveChild(*at, index);
    if (!at || first + 1 == steps.size()) {
        return at;
    }
    return Resolve(at, std::vector<std::string_view>(steps.begin() + static_cast<long>(first) + 1, steps.end()));
}

/// The path a refusal names for `path` looked for below `within`.
std::string PathIn(const SceneObject& within, std::string_view path) {
    return path.empty() ? within.Path() : within.Path() + "/" + std::string(path);
}

/// True when `o` is drawn on a world-space canvas (its screen point is not its rect's point).
bool OnWorldCanvas(const SceneObject& o) {
    const Canvas* canvas = CanvasAbove(o);
    return canvas && canvas->RenderMode() == CanvasRenderMode::WorldSpace;
}

/// The nearest enabled mask above `o` whose rect does not hold `at`, or null. A scroll list's viewport counts as one
/// whether or not a mask sits on it: a row the list shows outside its viewport is one a player has to scroll to.
const SceneObject* ClippingMask(const SceneObject& o, Vector2 at) {
    if (OnWorldCanvas(o)) {
        return nullptr;  // the ray cast clips those in the canvas's plane
    }
    for (const SceneObject* p = o.parent(); p; p = p->parent()) {
        const Mask* m = p->GetComponent<Mask>();
        if (m && m->IsActiveAndEnabled() && !InsideRect(*m, at)) {
            return p;
        }
        const RectMask2D* m2 = p->GetComponent<RectMask2D>();
        if (m2 && m2->IsActiveAndEnabled() && !InsideRect(*m2, at)) {
            return p;
        }
        const ScrollRect* list = p->GetComponent<ScrollRect>();
        if (list && list->IsActiveAndEnabled() && list->content() && list->Viewport() &&
            UiPresser::AtOrBelow(&o, list->content()->GameObject()) &&
            !UiPresser::WorldRectOf(list->Viewport()->GameObject()).Contains(at)) {
            return &list->Viewport()->GameObject();
        }
        // As the ray cast does: a canvas sorted on its own is not clipped by the masks above it.
        if (const Canvas* c = p->GetComponent<Canvas>(); c && c->enabled() && c->OverrideSorting()) {
            break;
        }
    }
    return nullptr;
}

/// The nearest enabled scroll list above `o`, or null.
ScrollRect* ScrollAbove(const SceneObject& o) {
    for (const SceneObject* p = o.parent(); p; p = p->parent()) {
        if (ScrollRect* s = p->GetComponent<ScrollRect>(); s && s->IsActiveAndEnabled()) {
            return s;
        }
    }
    return nullptr;
}

/// The length of `v`.
float Speed(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

constexpr int kMaxScrollDrags = 40;    ///< drags one ScrollTo may make
constexpr int kMaxSettleFrames = 240;  ///< frames a list may take to come to rest
constexpr float kDragShare = 0.4f;     ///< the longest drag, as a share of the viewport's size
constexpr float kRestingSpeed = 1.0f;  ///< below this (units per second) a list is at rest

}  // namespace

std::string PressRefusal::Message() const {
    std::ostringstream out;
    if (!found) {
        out << "no active object at '" << path << "'";
        return out.str();
    }
    if (reason == kOffScreen) {
        out << "'" << path << "' at (" << at.x << ", " << at.y << ") is " << kOffScreen;
        return out.str();
    }
    if (!reason.empty()) {
        out << "cannot scroll '" << path << "' at (" << at.x << ", " << at.y << ") into view: " << reason;
        return out.str();
    }
    if (!outside.empty()) {
        out << "'" << path << "' at (" << at.x << ", " << at.y << ") lies outside the viewport '" << outside << "'";
        return out.str();
    }
    out << "'" << path << "' at (" << at.x << ", " << at.y << ") is covered: the press would hit "
        << (covered.empty() ? std::string("nothing") : "'" + covered + "'");
    return out.str();
}

UiPresser::UiPresser(Frame frame, RunFor runFor, int finger)
    : frame_(std::move(frame)), runFor_(std::move(runFor)), finger_(finger) {}

SceneObject* UiPresser::Find(std::string_view path) {
    if (path.find('#') == std::string_view::npos) {
        return SceneObject::Find(path);
    }
    return Resolve(nullptr, Steps(path));
}

SceneObject* UiPresser::FindIn(const SceneObject& within, std::string_view path) {
    if (!within.IsAlive() || !within.ActiveInHierarchy()) {
        return nullptr;
    }
    if (path.empty()) {
        return const_cast<SceneObject*>(&within);
    }
    return Resolve(&within, Steps(path));
}

Vector2 UiPresser::Centre(const SceneObject& o) {
    const auto* rt = dynamic_cast<const RectTransform*>(&o.transform());
    if (!rt) {
        const Vector3 p = o.transform().position();
        return {p.x, p.y};
    }
    const auto c = rt->GetWorldCorners();
    const Vector3 centre = (c[0] + c[2]) * 0.5f;
    // A widget on a world-space canvas lies in the world: the player presses where its camera shows it.
    if (const Canvas* canvas = CanvasAbove(o); canvas && canvas->RenderMode() == CanvasRenderMode::WorldSpace) {
        if (const auto* camera = dynamic_cast<const ICanvasCamera*>(canvas->WorldCamera())) {
            const Vector3 s = camera->WorldToScreenPoint(centre);
            return {s.x, s.y};
        }
    }
    return {centre.x, centre.y};
}

bool UiPresser::AtOrBelow(const SceneObject* o, const SceneObject& above) {
    for (; o; o = o->parent()) {
        if (o == &above) {
            return true;
        }
    }
    return false;
}

Rect UiPresser::WorldRectOf(const SceneObject& o) {
    const auto* rt = dynamic_cast<const RectTransform*>(&o.transform());
    if (!rt) {
        const Vector3 p = o.transform().position();
        return {p.x, p.y, 0, 0};
    }
    const auto c = rt->GetWorldCorners();
    return Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
}

SceneObject* UiPresser::HitAt(Vector2 at) {
    EventSystem* es = EventSystem::Current();
    if (!es) {
        return nullptr;
    }
    PointerEventData data(es);
    data.position = at;
    std::vector<RaycastResult> hits;
    es->RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

Result<Vector2, PressRefusal> UiPresser::ReachPoint(std::string_view path) {
    return ReachPoint(Find(path), std::string(path));
}

Result<Vector2, PressRefusal> UiPresser::ReachPoint(const SceneObject& within, std::string_view path) {
    return ReachPoint(FindIn(within, path), PathIn(within, path));
}

bool UiPresser::Reaches(SceneObject* hit, Vector2 at, const SceneObject& target) {
    // The press goes to the hit object's nearest handler: it must be the target or below it. A mask that passes a
    // press on hands it to the widget under it.
    if (const PressPassThrough* mask = hit ? hit->GetComponent<PressPassThrough>() : nullptr) {
        if (SceneObject* passed = mask->PassedTo(at); passed && UiPresser::AtOrBelow(passed, target)) {
            return true;
        }
    }
    return UiPresser::AtOrBelow(hit, target);
}

Result<Vector2, PressRefusal> UiPresser::ReachPoint(SceneObject* target, std::string path) {
    PressRefusal refusal{std::move(path), {}, {}, false, {}, {}};
    if (!target) {
        return Fail(std::move(refusal));
    }
    refusal.found = true;
    refusal.at = Centre(*target);
    // A point a mask clips shows nothing of the widget: a player cannot press it there (a row a list shows outside
    // its viewport is scrolled to first, which may bring it onto the screen too).
    if (const SceneObject* mask = ClippingMask(*target, refusal.at)) {
        refusal.outside = mask->Path();
        return Fail(std::move(refusal));
    }
    // A device takes no touch off its screen, whatever is laid out there.
    if (!Screen::CurrentContains(refusal.at.x, refusal.at.y)) {
        refusal.reason = PressRefusal::kOffScreen;
        return Fail(std::move(refusal));
    }
    SceneObject* hit = HitAt(refusal.at);
    if (Reaches(hit, refusal.at, *target)) {
        return refusal.at;
    }
    refusal.covered = hit ? hit->Path() : std::string();
    return Fail(std::move(refusal));
}

PressResult UiPresser::Press(std::string_view path) {
    Settle();
    return PressAt(ReachPoint(path));
}

PressResult UiPresser::Press(const SceneObject& within, std::string_view path) {
    Settle();
    return PressAt(ReachPoint(within, path));
}

void UiPresser::Settle() {
    // A player taps what the screen shows once it has laid itself out: a list that dropped rows at the end of the
    // last frame moves the rest up in the next one, and a press aimed before that lands where a row no longer is
    // by the time the finger lifts. A few frames at most: a layout that marks itself again each frame never settles.
    for (int i = 0; i < 3; ++i) {
        const UiSystem* ui = UiSystem::Existing();
        if (!ui || !ui->LayoutPending()) {
            return;
        }
        frame_();
    }
}

PressResult UiPresser::PressAt(Result<Vector2, PressRefusal> reach) {
    if (!reach) {
        return Fail(reach.error());
    }
    at_ = *reach;
    Input::Get().InjectTouch(finger_, TouchPhase::Began, at_);
    down_ = true;
    frame_();
    return {};
}

void UiPresser::Release() {
    if (!down_) {
        return;
    }
    Input::Get().InjectTouch(finger_, TouchPhase::Ended, at_);
    down_ = false;
    frame_();
}

PressResult UiPresser::Tap(Vector2 at, const SceneObject& target) {
    // A tap is a press at the point and its release: refused as a press is, off the screen too.
    PressResult pressed = Press(at, target);
    if (pressed) {
        Release();
    }
    return pressed;
}

PressResult UiPresser::Click(std::string_view path) {
    PressResult pressed = Press(path);
    if (pressed) {
        Release();
    }
    return pressed;
}

PressResult UiPresser::Click(const SceneObject& within, std::string_view path) {
    PressResult pressed = Press(within, path);
    if (pressed) {
        Release();
    }
    return pressed;
}

PressResult UiPresser::Press(Vector2 at, const SceneObject& target) {
    Settle();
    PressRefusal refusal{target.Path(), at, {}, true, {}, {}};
    if (!Screen::CurrentContains(at.x, at.y)) {
        refusal.reason = PressRefusal::kOffScreen;
        return Fail(std::move(refusal));
    }
    SceneObject* hit = HitAt(at);
    if (!Reaches(hit, at, target)) {
        refusal.covered = hit ? hit->Path() : std::string();
        return Fail(std::move(refusal));
    }
    return PressAt(at);
}

void UiPresser::Move(Vector2 to, int steps) {
    if (down_) {
        Stroke(to - at_, steps);
    }
}

void UiPresser::Stroke(Vector2 delta, int steps) {
    steps = steps < 1 ? 1 : steps;
    const Vector2 start = at_;
    for (int i = 1; i <= steps; ++i) {
        at_ = start + delta * (static_cast<float>(i) / static_cast<float>(steps));
        Input::Get().InjectTouch(finger_, TouchPhase::Moved, at_);
        frame_();
    }
}

PressResult UiPresser::Drag(std::string_view path, Vector2 delta, int steps) {
    PressResult pressed = Press(path);
    if (!pressed) {
        return pressed;
    }
    Stroke(delta, steps);
    Release();
    return pressed;
}

PressResult UiPresser::Hold(std::string_view path, double seconds) {
    PressResult pressed = Press(path);
    if (!pressed) {
        return pressed;
    }
    if (runFor_) {
        runFor_(seconds);
    } else {
        frame_();  // no clock to hold by: the press lasts one frame
    }
    Release();
    return pressed;
}

void UiPresser::Type(std::string_view utf8) {
    Input::Get().InjectText(utf8);
    frame_();
}

PressResult UiPresser::ScrollTo(std::string_view path) {
    Settle();
    return ScrollInto(Find(path), std::string(path));
}

PressResult UiPresser::ScrollTo(const SceneObject& within, std::string_view path) {
    Settle();
    return ScrollInto(FindIn(within, path), PathIn(within, path));
}

PressResult UiPresser::ScrollInto(SceneObject* target, std::string path) {
    PressRefusal refusal{std::move(path), {}, {}, false, {}, {}};
    if (!target) {
        return Fail(std::move(refusal));
    }
    refusal.found = true;
    const Ref<SceneObject> alive(target);
    for (int drag = 0;; ++drag) {
        if (!alive.IsAlive() || !target->ActiveInHierarchy()) {
            refusal.found = false;  // the fill replaced the row while the list moved
            return Fail(std::move(refusal));
        }
        refusal.at = Centre(*target);
        ScrollRect* scroll = ScrollAbove(*target);
        const SceneObject* mask = ClippingMask(*target, refusal.at);
        const RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
        const Rect view = viewport ? UiPresser::WorldRectOf(viewport->GameObject()) : Rect{};
        if (!mask && (!viewport || view.Contains(refusal.at))) {
            return {};
        }
        if (!scroll || !viewport) {
            refusal.outside = mask ? mask->Path() : std::string();
            refusal.reason = "no scroll list above it";
            return Fail(std::move(refusal));
        }
        if (drag == kMaxScrollDrags) {
            refusal.reason = "still outside after " + std::to_string(kMaxScrollDrags) + " drags";
            return Fail(std::move(refusal));
        }
        // Drag the content so the widget's centre moves towards the viewport's centre, a part of
        // the viewport at a time so the finger starts and ends inside it.
        const Vector2 centre = view.center();
        Vector2 delta = centre - refusal.at;
        delta.x = scroll->horizontal ? std::clamp(delta.x, -kDragShare * view.width, kDragShare * view.width) : 0;
        delta.y = scroll->vertical ? std::clamp(delta.y, -kDragShare * view.height, kDragShare * view.height) : 0;
        if (std::fabs(delta.x) < 0.5f && std::fabs(delta.y) < 0.5f) {
            refusal.reason = "the list '" + scroll->GameObject().Path() + "' does not scroll that way";
            return Fail(std::move(refusal));
        }
        // A move within the drag threshold would end as a click on whatever lies under the finger.
        const EventSystem* es = EventSystem::Current();
        const float threshold = es ? static_cast<float>(es->settings.pixelDragThreshold) : 0;
        if (Speed(delta) < 2 * threshold + 1) {
            refusal.reason = "the viewport of '" + scroll->GameObject().Path() + "' is too small to drag in";
            return Fail(std::move(refusal));
        }
        const Vector2 start = centre - delta * 0.5f;
        SceneObject* hit = HitAt(start);
        if (!UiPresser::AtOrBelow(hit, scroll->GameObject())) {
            refusal.covered = hit ? hit->Path() : std::string();
            refusal.reason = "its list '" + scroll->GameObject().Path() + "' is covered";
            return Fail(std::move(refusal));
        }
        const Vector2 before = refusal.at;
        constexpr int kSteps = 6;
        Input& input = Input::Get();
        input.InjectTouch(finger_, TouchPhase::Began, start);
        frame_();
        for (int i = 1; i <= kSteps; ++i) {
            input.InjectTouch(finger_, TouchPhase::Moved, start + delta * (static_cast<float>(i) / kSteps));
            frame_();
        }
        // Hold still before lifting, as a careful player does, so the list does not fling on.
        const Ref<ScrollRect> list(scroll);
        for (int i = 0; i < kMaxSettleFrames && list.IsAlive() && Speed(list->GetVelocity()) >= kRestingSpeed; ++i) {
            input.InjectTouch(finger_, TouchPhase::Stationary, start + delta);
            frame_();
        }
        input.InjectTouch(finger_, TouchPhase::Ended, start + delta);
        frame_();
        // An elastic edge springs back after the release: wait until the list rests.
        Vector2 last = list.IsAlive() && list->content() ? list->content()->AnchoredPosition() : Vector2{};
        for (int i = 0; i < kMaxSettleFrames && list.IsAlive() && list->content(); ++i) {
            frame_();
            const Vector2 now = list->content()->AnchoredPosition();
            if (now == last && Speed(list->GetVelocity()) < kRestingSpeed) {
                break;
            }
            last = now;
        }
        if (!alive.IsAlive()) {
            continue;  // reported at the loop's top
        }
        const Vector2 after = Centre(*target);
        if (std::fabs(after.x - before.x) < 0.5f && std::fabs(after.y - before.y) < 0.5f) {
            refusal.at = after;
            refusal.outside = mask ? mask->Path() : viewport->GameObject().Path();
            refusal.reason = "the list '" + scroll->GameObject().Path() + "' scrolls no further";
            return Fail(std::move(refusal));
        }
    }
}

}  // namespace eng
