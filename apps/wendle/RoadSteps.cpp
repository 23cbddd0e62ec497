// The steps a road takes through the screens.
#include "RoadSteps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "base/dialogs/UIMainFunButtonItem.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "battle/world/BattleInput.h"
#include "ecs/core/MapMouseEventTrigger.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Life.h"
#include "engine/core/PeerText.h"
#include "engine/gfx/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiPresser.h"
#include "hall/UIHallMain.h"
#include "hall/UIMainFunButtonInfo.h"
#include "ItemLines.h"
#include "RealTimeFrames.h"
#include "RoadLines.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::app {

// Drives the game's screens and map with presses and injected touches and prints a line for what
// it does or why it could not. Go runs a sequence of steps until one returns false, and the
// factories in `road` wrap the member functions as such steps. Widget presses wait for a free
// screen and a quiet network; map taps first find a screen point that reaches the map. Meanwhile
// an end-of-frame callback notes tips and messages, stamped with the count of arrivals, and
// Outcome uses those stamps to tell what the screen said about a refused request.
RoadSteps::RoadSteps(eng::Engine& engine, double stepSeconds, PrintFn print)
    : RoadSteps(engine, stepSeconds, std::move(print), std::make_unique<eng::UiPresser>(RoadPresser(engine))) {}

// The other constructors end here. The end-of-frame callback captures `this`, so the object must
// stay at one address while the callback is registered.
RoadSteps::RoadSteps(eng::Engine& engine, double stepSeconds, PrintFn print, std::unique_ptr<eng::UiPresser> presser)
    : engine_(engine),
      stepSeconds_(stepSeconds),
      print_(std::move(print)),
      presser_(std::move(presser)),
      noticeWatch_(engine.Loop().Add(eng::Phase::EndOfFrame, [this] { NoteNotices(); })) {}

// The road's name is copied into the printer, which outlives the view passed in.
RoadSteps::RoadSteps(eng::Engine& engine, double stepSeconds, std::string_view road)
    : RoadSteps(engine, stepSeconds, [name = std::string(road)](const std::string& line) { PrintLine(name, line); }) {}

RoadSteps::~RoadSteps() = default;

// Steps run in order and the first false one ends the road, leaving the later ones unrun; an empty
// sequence succeeds.
bool RoadSteps::Go(const std::vector<RoadStep>& sequence) {
    for (const RoadStep& step : sequence) {
        if (!step(*this)) {
            return false;
        }
    }
    return true;
}

// Returns the failing exit status, so a caller can print the reason and return in one statement.
int RoadSteps::Fail(const std::string& why) const {
    print_(why);
    return 1;
}

bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }

// Looks at the object's activity only; a disabled component on an active object still counts as
// shown.
bool Shown(const eng::Component* c) { return c && Shown(&c->GameObject()); }

// Null unless the manager exists, the type is registered and its dialog is both open and shown, so
// a caller needs only one test.
CGameUI* RoadSteps::ShownDialog(std::type_index type) {
    const CUIManager* mgr = CUIManager::Current();
    const eng::TypeInfo* registered = DialogRegistry::Find(type);
    CGameUI* dialog = mgr && registered ? mgr->Get(registered->simpleName) : nullptr;
    return dialog && dialog->IsShow() ? dialog : nullptr;
}

bool RoadSteps::Opened(std::string_view name) {
    // A name with no dialog class settles at once and counts as success. The later wait for the
    // network does not change this result.
    const bool settled = Wait([name] { return OpenedOrNotBuilt(name); });
    // What the press that opened it made the screens ask for is answered first: the line comes after those answers
    // however late the server sent them (a request may wait its turn to be written).
    (void)Wait(NetworkQuiet);
    print_(OpenedLine(name));
    return settled;
}

void RoadSteps::PrintLine(const std::string& road, const std::string& line) {
    // Every road line is escaped here, once: its texts (names, reports, messages) may come from the server, and a line
    // made of them cannot move the cursor, forge a line or reorder what the terminal shows.
    std::printf("road %s: %s\n", road.c_str(), eng::PeerText(line, kLineMaxBytes).c_str());
    // Output to a pipe or file is buffered; flushing lets each line be read as soon as it is
    // printed.
    std::fflush(stdout);
}

// `none` stands in for a missing label only; a label with empty text gives an empty string.
std::string RoadSteps::TextOf(const eng::Text* text, const std::string& none) {
    if (!text) {
        return none;
    }
    // What the player reads: a label's rich-text tags colour it and are not shown.
    return text->SupportRichText() ? eng::StripRichText(text->text()) : text->text();
}

namespace {

// The step that names `o` below its parent: its name, or "#N" (its place among the shown children) where a
// sibling carries the same name, as rows cloned from one template do. A hidden sibling counts too: a look-up by
// name could find it first (a list hides the rows it no longer needs).
// The place of `o` among its parent's shown children.
size_t ActivePlace(const eng::SceneObject& o) {
    // Counts the live, active siblings before `o`: among a shown, a hidden and a shown child, the
    // last has place 1. An object without a parent gets 0.
    size_t index = 0;
    const eng::SceneObject* parent = o.parent();
    for (size_t i = 0; parent && i < parent->ChildCount(); ++i) {
        const eng::SceneObject* c = parent->GetChild(i);
        if (c == &o) {
            return index;
        }
        index += c && c->IsAlive() && c->ActiveSelf() ? 1 : 0;
    }
    return index;
}

// Hidden siblings make a name shared but take no number. With three children named "row", the
// second of them hidden, the third becomes "#1".
std::string StepOf(const eng::SceneObject& o) {
    const eng::SceneObject* parent = o.parent();
    // A hidden object has no place among the shown ones, so its name is all that can be given.
    if (!parent || !o.ActiveSelf()) {
        return o.name();
    }
    size_t index = 0;
    size_t place = 0;
    bool shared = false;
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        const eng::SceneObject* c = parent->GetChild(i);
        if (!c || !c->IsAlive()) {
            continue;
        }
        shared = shared || (c != &o && c->name() == o.name());
        if (!c->ActiveSelf()) {
            continue;
        }
        if (c == &o) {
            place = index;
        }
        ++index;
    }
    return shared ? "#" + std::to_string(place) : o.name();
}

}  // namespace

// Climbs from `o` and leaves `above` itself out of the path; without `above` it leaves out the
// root. The result is empty when `o` is that end point, and also when `above` is not among its
// ancestors.
std::string RoadSteps::PathBelow(const eng::SceneObject& o, const eng::SceneObject* above) {
    std::string path;
    for (const eng::SceneObject* at = &o; at; at = at->parent()) {
        if (at == above || (!above && !at->parent())) {
            return path;
        }
        const std::string step = StepOf(*at);
        path = path.empty() ? step : step + "/" + path;
    }
    return {};
}

// The hit is often a child of the target, such as a label on a button, so the climb accepts any
// descendant.
bool RoadSteps::Reaches(eng::Vector2 at, const eng::SceneObject& target) {
    for (eng::SceneObject* o = eng::UiPresser::HitAt(at); o; o = o->parent()) {
        if (o == &target) {
            return true;
        }
    }
    return false;
}

// Returns a point only if a press there would land on the map surface or something below it;
// otherwise `why` holds the reason, and on success it is left untouched.
std::optional<eng::Vector2> RoadSteps::MapScreenPoint(eng::Vector2 world, std::string& why) {
    eng::SceneObject* surface = MapDefine::HasInstance() ? MapDefine::Instance()->BaseMap.get() : nullptr;
    const auto* trigger = surface ? surface->GetComponent<MapMouseEventTrigger>() : nullptr;
    if (!trigger || !trigger->SceneCamera) {
        why = "no map that takes taps";
        return std::nullopt;
    }
    const auto toScreen = [&](eng::Vector2 w) {
        const eng::Vector3 p = trigger->SceneCamera->WorldToScreenPoint({w.x, w.y, 0});
        return eng::Vector2{p.x, p.y};
    };
    // The map takes the point where the camera's ray meets its ground, which lies off the plane the camera's
    // projection maps from: the screen point is moved until a press there lands on `world`.
    eng::Vector2 at = toScreen(world);
    // Each round shifts the point by the error measured on the screen. If `world` projects to
    // (100, 100) and the press lands where (100, 92) projects, the miss is (0, 8) and the point
    // moves up by 8.
    for (int i = 0; i < 3; ++i) {
        const eng::Vector2 miss = toScreen(world) - toScreen(trigger->GetFocusPointOnMap(at));
        at = {at.x + miss.x, at.y + miss.y};
    }
    // A dialog or button over the map would take the tap instead, so the point is refused and the
    // message names what is in the way.
    if (!Reaches(at, *surface)) {
        const eng::SceneObject* hit = eng::UiPresser::HitAt(at);
        why = "a press there would reach " + (hit ? hit->Path() : std::string("nothing"));
        return std::nullopt;
    }
    return at;
}

eng::Vector2Int RoadSteps::MapCellAt(eng::Vector2 at) {
    eng::SceneObject* surface = MapDefine::HasInstance() ? MapDefine::Instance()->BaseMap.get() : nullptr;
    const auto* trigger = surface ? surface->GetComponent<MapMouseEventTrigger>() : nullptr;
    // Without a map this is a default cell, not an error, so callers that must tell the two apart
    // have to check for the map first.
    return trigger ? MapBuildModel::MapWorldPositionToXY(trigger->GetFocusPointOnMap(at)) : eng::Vector2Int{};
}

// Down and up each get a frame of their own, so the input code sees the finger pressed before it
// sees it lifted.
void RoadSteps::TapScreen(eng::Engine& engine, eng::Vector2 at) {
    Touch(engine, eng::TouchPhase::Began, at);
    Touch(engine, eng::TouchPhase::Ended, at);
}

void RoadSteps::Touch(eng::Engine& engine, eng::TouchPhase phase, eng::Vector2 at) {
    // The touch is queued before the frame that reads it; finger 0 is used throughout, so only one
    // touch can be under way.
    eng::Input::Get().InjectTouch(0, phase, at);
    engine.Frame(kFrameStep);
}

std::vector<RoadSteps::RewardEntry> RoadSteps::RewardEntries(const std::string& reply, const std::string& member) {
    std::vector<RewardEntry> out;
    std::smatch list;
    // The list ends at the first closing bracket and an entry at the first closing brace, so this
    // reads flat entries only.
    if (!std::regex_search(reply, list, std::regex("\"" + member + "\":\\[([^\\]]*)\\]"))) {
        return out;
    }
    // A named copy, because the iterator and the matches point into the string they search and it
    // must outlive them.
    const std::string items = list[1];
    const std::regex item(R"(\{[^}]*\})");
    for (auto i = std::sregex_iterator(items.begin(), items.end(), item); i != std::sregex_iterator(); ++i) {
        const std::string one = i->str();
        std::smatch type;
        std::smatch id;
        std::smatch number;
        // An entry needs both type and number; one without either is dropped. The id may be
        // missing: {"type":3,"number":5} gives "3", "" and "5".
        if (std::regex_search(one, type, std::regex(R"("type":(-?[0-9]+))")) &&
            std::regex_search(one, number, std::regex(R"("number":(-?[0-9]+))"))) {
            const bool hasId = std::regex_search(one, id, std::regex(R"("id":(-?[0-9]+))"));
            out.push_back({type[1].str(), hasId ? id[1].str() : std::string(), number[1].str()});
        }
    }
    return out;
}

std::string RoadSteps::Rewards(const std::string& reply, const std::string& member) {
    // The entries' digits were matched whole; a value past its type's range reads as 0, as a bad record member does.
    const auto whole = [](const std::string& digits, auto& out) {
        // from_chars leaves its output alone on failure, so the zero set here is what an empty id
        // or an out-of-range number ends up as.
        out = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), out);
    };
    std::string out;
    for (const RewardEntry& r : RewardEntries(reply, member)) {
        int32_t type = 0;
        int32_t id = 0;
        int64_t number = 0;
        whole(r.type, type);
        whole(r.id, id);
        whole(r.number, number);
        out += (out.empty() ? "" : ", ") + ItemLines::Reward(type, id, number);
    }
    // "none" covers an empty list, a missing member and a list whose entries were all dropped.
    return out.empty() ? "none" : out;
}

std::vector<std::pair<std::string, int32_t>> RoadSteps::Messages() {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const UIPopupMessage::Item& item : UIPopupMessage::AllMessages()) {
        out.emplace_back(item->Msg, static_cast<int32_t>(item->Style));
    }
    return out;
}

bool RoadSteps::Wait(const std::function<bool()>& stop, const std::string& what) {
    return AwaitOrSay(engine_, stepSeconds_, stop, what, print_);
}

bool RoadSteps::Wait(const std::function<bool()>& stop) {
    // Prints nothing when time runs out, for callers that have their own line to tell; the other
    // overload names what did not come.
    RunRealTimeFrames(engine_, stepSeconds_, stop);
    return stop();
}

bool RoadSteps::Press(const std::string& path) { return PressWhenFree(engine_, *presser_, path, stepSeconds_, print_); }

// Builds a path that a look-up from the top leads back to this very widget. The root is left out,
// so an object without a parent gives an empty path, which callers treat as not being on the
// scene.
std::string RoadSteps::PressPath(const eng::SceneObject& widget) {
    std::vector<const eng::SceneObject*> chain;
    for (const eng::SceneObject* at = &widget; at && at->parent(); at = at->parent()) {
        chain.insert(chain.begin(), at);
    }
    std::string path;
    for (const eng::SceneObject* o : chain) {
        std::string next = path.empty() ? StepOf(*o) : path + "/" + StepOf(*o);
        // StepOf sees only siblings, but a look-up by name may still stop at another object. Each
        // longer path is tried, and one that leads elsewhere takes the place instead: "list/row"
        // becomes "list/#2".
        if (!path.empty() && eng::UiPresser::Find(next) != o) {
            next = path + "/#" + std::to_string(ActivePlace(*o));
        }
        path = std::move(next);
    }
    return path;
}

// Moves the scroll list's content by `delta` in strokes, measuring after each how far it still has
// to go. It waits for a free screen only, not for a quiet network.
bool RoadSteps::Drag(const std::string& path, eng::Vector2 delta) {
    RunRealTimeFrames(engine_, stepSeconds_, ScreenFree);
    if (!ScreenFree()) {
        print_("the screen stayed locked before dragging " + path);
        return false;
    }
    eng::SceneObject* found = eng::UiPresser::Find(path);
    eng::ScrollRect* list = nullptr;
    // The path may name a row or something inside it; the nearest list at or above it is the one
    // dragged.
    for (eng::SceneObject* o = found; o && !list; o = o->parent()) {
        list = o->GetComponent<eng::ScrollRect>();
    }
    eng::RectTransform* viewport = list ? list->Viewport() : nullptr;
    if (!viewport) {
        print_("could not drag " + path + ": no scroll list there");
        return false;
    }
    // The frames run below may destroy the list, so every later use goes through this reference
    // and tests it.
    const eng::Ref<eng::ScrollRect> alive(list);
    const auto corners = viewport->GetWorldCorners();
    const eng::Vector2 size{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    // Each stroke stays inside the viewport: at most most of its extent along each axis. A stroke loses the drag
    // threshold before the list follows, so strokes go on until the content moved by `delta`.
    constexpr float kStrokeShare = 0.8f;
    // These caps end the loops when a list cannot move further, as at its last row, or never comes
    // to rest.
    constexpr int kMaxStrokes = 40;
    constexpr int kMoves = 6;
    constexpr int kMaxStillFrames = 240;
    constexpr float kRestingSpeed = 1.0f;
    const float strokeX = kStrokeShare * std::fabs(size.x), strokeY = kStrokeShare * std::fabs(size.y);
    const auto speed = [&] {
        const eng::Vector2 v = alive ? alive->GetVelocity() : eng::Vector2{};
        return std::sqrt(v.x * v.x + v.y * v.y);
    };
    const auto contentAt = [&] {
        const eng::RectTransform* content = alive ? alive->content() : nullptr;
        const auto c = content ? content->GetWorldCorners() : decltype(content->GetWorldCorners()){};
        return eng::Vector2{c[1].x, c[1].y};
    };
    const eng::EventSystem* events = eng::EventSystem::Current();
    const float threshold = events ? static_cast<float>(events->settings.pixelDragThreshold) : 0;
    // Fixed once from the starting position, so a stroke that falls short is made up by the next
    // instead of adding to the error.
    const eng::Vector2 goal = contentAt() + delta;
    // The list follows the finger from where it passed the drag threshold: the first move goes just past it, so what
    // the stroke adds for the threshold is all the list leaves out, however short the rest of the way.
    const float past = threshold + 1;
    for (int i = 0;; ++i) {
        const eng::Vector2 left = goal - contentAt();
        const auto along = [&](float rest, float most) {
            // With a threshold of 10, `past` is 11: a rest of 50 makes a stroke of 61 and -50 one
            // of -61. In a viewport 400 wide, a rest of 600 is held to 320. An axis with nothing
            // left gets no stroke.
            return rest == 0 ? 0.0f : std::clamp(rest + std::copysign(past, rest), -most, most);
        };
        const eng::Vector2 stroke{along(left.x, strokeX), along(left.y, strokeY)};
        // Tested before the stroke cap, so arriving with the last permitted stroke still succeeds.
        // A `delta` under one unit on both axes needs no stroke at all.
        if (std::fabs(left.x) < 1 && std::fabs(left.y) < 1) {
            break;
        }
        if (i == kMaxStrokes) {
            print_("could not drag " + path + " that far: it stopped " + std::to_string(static_cast<int>(left.y)) +
                   " short");
            return false;
        }
        const eng::Vector2 centre = eng::UiPresser::Centre(viewport->GameObject());
        // Centring the stroke on the viewport keeps both its ends inside, as it spans at most 0.8
        // of each side.
        const eng::Vector2 start = centre - stroke * 0.5f;
        if (!alive || !Reaches(start, alive->GameObject())) {
            print_("could not drag " + path + ": its list is covered at its viewport");
            return false;
        }
        Touch(engine_, eng::TouchPhase::Began, start);
        const float length = std::sqrt(stroke.x * stroke.x + stroke.y * stroke.y);
        // For a stroke of 61 with `past` at 11 the first move covers about 0.18 of the way, and
        // the six moves below share the rest evenly. A stroke no longer than `past` is made in one
        // go.
        const float first = length > past ? past / length : 1.0f;
        Touch(engine_, eng::TouchPhase::Moved, start + stroke * first);
        for (int m = 1; m <= kMoves; ++m) {
            const float share = first + (1.0f - first) * (static_cast<float>(m) / kMoves);
            Touch(engine_, eng::TouchPhase::Moved, start + stroke * share);
        }
        // The finger holds still until the list slows down, because lifting it at speed would let
        // the list glide on past the goal.
        for (int f = 0; f < kMaxStillFrames && speed() >= kRestingSpeed; ++f) {
            Touch(engine_, eng::TouchPhase::Stationary, start + stroke);
        }
        Touch(engine_, eng::TouchPhase::Ended, start + stroke);
        // Frames run on after the release until the list rests, so the next round measures a
        // settled position.
        for (int f = 0; f < kMaxStillFrames && speed() >= kRestingSpeed; ++f) {
            engine_.Frame(kFrameStep);
        }
    }
    print_("drag " + path + " by (" + std::to_string(static_cast<int>(delta.x)) + ", " +
           std::to_string(static_cast<int>(delta.y)) + ")");
    return true;
}

bool RoadSteps::Press(const eng::SceneObject& widget) {
    // Goes on as a path, not a pointer: the press may wait many frames, and the path is looked up
    // afresh when it is made.
    const std::string path = PressPath(widget);
    if (path.empty()) {
        print_("press " + widget.name() + " refused: it is not on the scene");
        return false;
    }
    return Press(path);
}

bool RoadSteps::Press(const eng::Component& widget) { return Press(widget.GameObject()); }

bool RoadSteps::TapBuilding(int64_t id) {
    IMapDataControl* map = MapDefine::CurrentMap();
    const std::shared_ptr<BaseMapBuildData> build = map ? map->GetMapBuildData(id) : nullptr;
    const std::string name = "building " + std::to_string(id);
    if (!build) {
        print_("no " + name + " on the base map");
        return false;
    }
    std::string why;
    // Aims at the centre of the building's click area. The point is worked out once, without
    // waiting, so a covered map refuses the tap at once.
    const std::optional<eng::Vector2> at = MapScreenPoint(build->ClickRectCenter(), why);
    if (!at) {
        print_("tap " + name + " refused: " + why);
        return false;
    }
    print_("tap " + name + " on the map");
    TapScreen(engine_, *at);
    return true;
}

bool RoadSteps::TapGround(eng::Vector2 at) { return TapGround(at, *presser_); }

bool RoadSteps::TapGround(eng::Vector2 at, eng::UiPresser& presser) {
    constexpr float kHalfHundredth = 0.005f;
    // Moves the aim half a hundredth away from zero on each axis: (1.25, -3.4) becomes (1.255,
    // -3.405). The printed lines keep the point that was asked for.
    const eng::Vector2 aim{at.x + std::copysign(kHalfHundredth, at.x), at.y + std::copysign(kHalfHundredth, at.y)};
    std::string why;
    const std::optional<eng::Vector2> screen = MapScreenPoint(aim, why);
    if (!screen) {
        print_("tap " + VectorText(at) + " refused: " + why);
        return false;
    }
    print_("tap " + VectorText(at));
    // The tap line is already out by now, so a refusal by the presser follows it as a second line.
    if (const eng::PressResult tapped = presser.Tap(*screen, *MapDefine::Instance()->BaseMap); !tapped) {
        print_("tap " + VectorText(at) + " refused: " + tapped.error().Message());
        return false;
    }
    return true;
}

bool RoadSteps::TapCollider(const eng::SceneObject& o, const std::string& name) {
    // Waiting runs frames in which the object may be destroyed, so the lambda asks this reference
    // each time instead of using `o`.
    const eng::Ref<const eng::SceneObject> target(&o);
    // Where a tap lands on the object's collider, or empty with why not (a loading screen over the map goes by
    // itself: the tap waits for it).
    const auto reach = [&](std::string& why) -> std::optional<eng::Vector2> {
        const eng::SceneObject* shown = target.get();
        const auto* box = shown ? shown->GetComponent<eng::BoxCollider2D>() : nullptr;
        const eng::Camera* camera = eng::Camera::main();
        if (!box || !box->IsActiveAndEnabled() || !camera) {
            why = camera ? "it has no collider that takes taps" : "no camera";
            return std::nullopt;
        }
        const eng::Vector3 world = shown->transform().position();
        const eng::Vector3 screen =
            camera->WorldToScreenPoint({world.x + box->offset.x, world.y + box->offset.y, world.z});
        const eng::Vector2 at{screen.x, screen.y};
        // Widgets lie over the scene and take the tap first, so any hit here rules the collider
        // out before physics is asked.
        if (const eng::SceneObject* widget = eng::UiPresser::HitAt(at)) {
            why = widget->Path() + " covers it";
            return std::nullopt;
        }
        const eng::Physics2D* physics = engine_.Find<eng::Physics2D>();
        const eng::BoxCollider2D* picked = physics ? physics->PickAtScreen(at) : nullptr;
        // It must be this very box: another collider that is picked at the same point would
        // receive the tap.
        if (picked != box) {
            why = "a tap there would reach " + (picked ? picked->GameObject().Path() : std::string("no collider"));
            return std::nullopt;
        }
        return at;
    };
    std::string why;
    Wait([&] { return reach(why).has_value(); });
    // Asked once more, since the wait only reports by its result: this gives the point as it is
    // now, or leaves in `why` the reason it still fails.
    const std::optional<eng::Vector2> at = reach(why);
    if (!at) {
        print_("tap " + name + " refused: " + why);
        return false;
    }
    print_("tap " + name + " on the map");
    TapScreen(engine_, *at);
    return true;
}

bool RoadSteps::DragOnMap(const eng::SceneObject& o, const std::string& name, eng::Vector2 from, eng::Vector2 to) {
    if (const eng::PressResult pressed = presser_->Press(from, o); !pressed) {
        print_("drag " + name + " refused: " + pressed.error().Message());
        return false;
    }
    // A finger sliding over the map: a few pixels a frame.
    constexpr float kPixelsPerFrame = 4;
    const eng::Vector2 way = to - from;
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    // A way of 10 pixels takes ceil(10 / 4) = 3 moves; a drag that goes nowhere still makes one.
    presser_->Move(to, std::max(1, static_cast<int>(std::ceil(length / kPixelsPerFrame))));
    presser_->Release();
    print_("drag " + name + " on the map");
    return true;
}

UIMainFunButtonItem* RoadSteps::FunctionButton(std::string_view name) {
    UIHallMain* hall = UIHallMain::Instance();
    UIMainFunButtonInfo* bar = hall ? hall->FunButtonInfo() : nullptr;
    // Without a hall or its bar the loop runs over an empty list and the result is null.
    for (UIMainFunButtonItem* item : bar ? bar->FunItems() : std::vector<UIMainFunButtonItem*>{}) {
        if (item && Shown(item) && UIMainFunButtonItem::FunName(item->FunType()) == name) {
            return item;
        }
    }
    return nullptr;
}

bool RoadSteps::PressFunction(std::string_view name) {
    if (!Wait([name] { return FunctionButton(name) != nullptr; }, "function " + std::string(name))) {
        return false;
    }
    // No frame runs between the wait's last test and this second look-up, so the button is still
    // there.
    return Press(FunctionButton(name)->GameObject());
}

void RoadSteps::Type(const std::string& text) {
    // The keys go to the field the last press gave the focus: the line names it, as the press line names a button.
    const eng::EventSystem* events = eng::EventSystem::Current();
    const eng::SceneObject* field = events ? events->CurrentSelectedGameObject() : nullptr;
    const std::string path = field ? PressPath(*field) : std::string();
    // With nothing selected the line says "no field", yet the text still goes to the presser.
    print_("type \"" + text + "\" into " + (path.empty() ? std::string("no field") : path));
    presser_->Type(text);
}

bool RoadSteps::Request(const std::string& command) {
    // Finds the first request of `command` that `frames` holds, so a second request of the same
    // command is not told by this step.
    return AwaitRequest(engine_, frames, command, stepSeconds_, print_);
}

bool RoadSteps::Reply(const std::string& command, const std::function<std::string(const std::string& reply)>& tail) {
    if (!Wait([&] { return frames.Answered(command); }, command + " reply")) {
        return false;
    }
    const std::string outcome = Outcome(command);
    // Taken after Outcome, which may run frames in which the observer appends to this list and
    // would leave an earlier reference dangling.
    const std::string& reply = frames.replies[command].back();
    print_("<- " + command + " " + outcome + (tail ? tail(reply) : std::string()));
    return true;
}

std::string RoadSteps::Outcome(const std::string& command) {
    const std::string code = frames.LastCode(command);
    if (code == "0") {
        return "code 0";
    }
    // What the screen said about it: the first tip or message line shown once the answer had come.
    const auto arrived = frames.lastArrival.find(command);
    // If the answer was arrival 7, a notice stamped 6 was on the screen before it and is passed
    // over, while 7 or later counts. With no arrival on record any notice counts.
    const uint64_t after = arrived == frames.lastArrival.end() ? 0 : arrived->second;
    const auto said = [&]() -> const Notice* {
        for (const Notice& n : notices_) {
            if (n.arrivals >= after) {
                return &n;
            }
        }
        return nullptr;
    };
    RunRealTimeFrames(engine_, kRefusalTipSeconds, [&] { return said() != nullptr; });
    // Looked up again because new notices may move the list's storage while the frames run. Only a
    // code other than 0 gets this far, so successful steps do not wait.
    const Notice* notice = said();
    return notice ? "refused: \"" + notice->text + "\"" : "refused (code " + code + "), nothing shown";
}

std::vector<std::string> RoadSteps::Notices() const {
    std::vector<std::string> out;
    for (const Notice& n : notices_) {
        out.push_back(n.text);
    }
    return out;
}

void RoadSteps::NoteNotices() {
    const UIPopupTips* tip = UIPopupTips::Instance();
    const eng::Text* label = tip && tip->IsShow() ? tip->TxtTips() : nullptr;
    const std::string shown = label ? TextOf(label) : std::string();
    // Noted when the text differs from the last frame's, so a tip that stays up is noted once.
    // Hiding sets `tipShown_` to empty, so the same text shown again later is noted again.
    if (shown != tipShown_ && !shown.empty()) {
        notices_.push_back({frames.arrivals, shown});
    }
    tipShown_ = shown;
    for (const UIPopupMessage::Item& item : UIPopupMessage::AllMessages()) {
        // Messages are told apart by identity, not text, so two with the same words both count.
        // Keeping a shared pointer to each seen one stops its address from being reused by a later
        // message.
        const auto seen = std::find_if(messagesSeen_.begin(), messagesSeen_.end(),
                                       [&](const std::shared_ptr<const void>& s) { return s.get() == item.get(); });
        if (item && seen == messagesSeen_.end()) {
            messagesSeen_.push_back(item);
            notices_.push_back({frames.arrivals, item->Msg});
        }
    }
}

namespace road {

RoadStep Press(std::string path) {
    // The path is moved into the step, which runs later, when the factory's argument is gone; the
    // other factories keep theirs the same way.
    return [path = std::move(path)](RoadSteps& s) { return s.Press(path); };
}

RoadStep Press(std::function<const eng::SceneObject*()> widget, std::string what) {
    return [widget = std::move(widget), what = std::move(what)](RoadSteps& s) {
        // Looked up when the step runs, so a sequence can name a widget that an earlier step
        // brings up.
        const eng::SceneObject* o = widget();
        if (!o) {
            s.Say("press " + what + " refused: there is none");
            return false;
        }
        return s.Press(*o);
    };
}

RoadStep Wait(std::function<bool()> stop, std::string what) {
    return [stop = std::move(stop), what = std::move(what)](RoadSteps& s) { return s.Wait(stop, what); };
}

RoadStep Opened(std::string name) {
    return [name = std::move(name)](RoadSteps& s) { return s.Opened(name); };
}

RoadStep Request(std::string command) {
    return [command = std::move(command)](RoadSteps& s) { return s.Request(command); };
}

RoadStep Reply(std::string command, std::function<std::string(const std::string& reply)> tail) {
    return [command = std::move(command), tail = std::move(tail)](RoadSteps& s) { return s.Reply(command, tail); };
}

RoadStep Line(std::function<std::string()> line) {
    // The text is made when the step runs and shows the state of that moment, whereas Say prints
    // one fixed when the sequence is built.
    return Lines([line = std::move(line)](RoadSteps& s) { s.Say(line()); });
}

RoadStep Say(std::string text) {
    return Lines([text = std::move(text)](RoadSteps& s) { s.Say(text); });
}

RoadStep Type(std::string text) {
    return Lines([text = std::move(text)](RoadSteps& s) { s.Type(text); });
}

RoadStep Do(std::function<void()> action) {
    return Lines([action = std::move(action)](RoadSteps&) { action(); });
}

RoadStep Check(std::function<bool()> ok, std::string why) {
    return [ok = std::move(ok), why = std::move(why)](RoadSteps& s) {
        // Tested once, without running frames; a condition that needs time to come true belongs in
        // Wait.
        if (ok()) {
            return true;
        }
        s.Say(why);
        return false;
    };
}

RoadStep PrintSent(std::string command) {
    return Lines([command = std::move(command)](RoadSteps& s) { s.PrintSent(command); });
}

RoadStep Lines(std::function<void(RoadSteps&)> print) {
    return [print = std::move(print)](RoadSteps& s) {
        print(s);
        // Steps made through here cannot fail, so the sequence goes on whatever `print` did.
        return true;
    };
}

}  // namespace road

}  // namespace wendle::app
