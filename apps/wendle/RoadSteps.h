// The steps a road takes through the screens: the shown dialog of a class, a bounded wait, a press once the screen
// is free, typing, the requests seen go by, a road's line, the line of a dialog asked for by name and a label's text
// as a road prints it; and a road as a sequence of such steps that stops at the first that fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "RoadFrames.h"

namespace eng {
class Component;
class Engine;
class SceneObject;
class Text;
class UiPresser;
enum class TouchPhase : uint8_t;
}  // namespace eng

namespace wendle {
class CGameUI;
class UIMainFunButtonItem;
}  // namespace wendle

namespace wendle::app {

class RoadSteps;
/// One step of a road's sequence on its steps: whether the road goes on. A step that stops has printed why.
using RoadStep = std::function<bool(RoadSteps&)>;

/// Whether `o` is shown (active in the hierarchy); false for null.
[[nodiscard]] bool Shown(const eng::SceneObject* o);
/// Whether the object carrying `c` is shown; false for null.
[[nodiscard]] bool Shown(const eng::Component* c);

/// A road's steps on `engine`, each bounded by the road's step time, telling the road's print function what did
/// not come. Sees every request and reply go by while it lives (`frames`).
class RoadSteps {
public:
    using PrintFn = std::function<void(const std::string&)>;

    /// Presses with the road presser (a click steps one frame).
    RoadSteps(eng::Engine& engine, double stepSeconds, PrintFn print);
    /// Presses with `presser`.
    RoadSteps(eng::Engine& engine, double stepSeconds, PrintFn print, std::unique_ptr<eng::UiPresser> presser);
    /// Prints as road `road`'s lines ("road NAME: line"), pressing with the road presser.
    RoadSteps(eng::Engine& engine, double stepSeconds, std::string_view road);
    ~RoadSteps();
    RoadSteps(const RoadSteps&) = delete;
    RoadSteps& operator=(const RoadSteps&) = delete;

    /// The dialog of class `T` while it is shown, else null.
    template <class T>
    static T* Dialog() {
        return dynamic_cast<T*>(ShownDialog(typeid(T)));
    }
    /// The open dialog registered for `type` while it is shown, else null.
    [[nodiscard]] static CGameUI* ShownDialog(std::type_index type);
    /// The most of a road line printed; a longer one is cut and says its length.
    static constexpr size_t kLineMaxBytes = 2000;
    /// Prints `line` as road `road`'s ("road NAME: line") at once, escaped as a peer's text (control bytes, bidi
    /// controls and broken UTF-8 written out) and cut at `kLineMaxBytes`: a road's lines are escaped here alone.
    static void PrintLine(const std::string& road, const std::string& line);
    /// What `text` shows, without its rich-text tags; `none` without a label.
    [[nodiscard]] static std::string TextOf(const eng::Text* text, const std::string& none = "<none>");
    /// The path of `o` below `above` ("goRoot/goTopLeft"), as the presser finds it; below the scene's root object when
    /// `above` is null. A row among same-named copies is named by its place ("goList/Content/#2/btnBuy"). Empty when
    /// `o` is not below `above`.
    [[nodiscard]] static std::string PathBelow(const eng::SceneObject& o, const eng::SceneObject* above = nullptr);
    /// The path the presser finds `widget` by, readable where names tell it apart and a step "#N" wherever a look-up by
    /// name would find another object first; empty when `widget` is not on the scene.
    [[nodiscard]] static std::string PressPath(const eng::SceneObject& widget);
    /// Whether a press at screen point `at` reaches `target` (or an object below it) first.
    [[nodiscard]] static bool Reaches(eng::Vector2 at, const eng::SceneObject& target);
    /// Where the base map's camera shows map point `world` on the screen: the point where a press lands on `world` and
    /// reaches the map; else null, with why in `why`.
    [[nodiscard]] static std::optional<eng::Vector2> MapScreenPoint(eng::Vector2 world, std::string& why);
    /// The base map's cell a press at screen point `at` lands on.
    [[nodiscard]] static eng::Vector2Int MapCellAt(eng::Vector2 at);
    /// A finger's tap at screen point `at` through the engine's input (two frames).
    static void TapScreen(eng::Engine& engine, eng::Vector2 at);
    /// One finger's touch of `phase` at screen point `at` through the engine's input, and one frame.
    static void Touch(eng::Engine& engine, eng::TouchPhase phase, eng::Vector2 at);
    /// Every message line on show or waiting, oldest first, as (text, style).
    [[nodiscard]] static std::vector<std::pair<std::string, int32_t>> Messages();
    /// One reward of a reply's list as the reply writes it: its kind, id (empty when it has none) and amount.
    struct RewardEntry {
        std::string type;
        std::string id;
        std::string number;
    };
    /// The rewards of the first list named `member` in the reply text `reply` that carry a kind and an amount, in
    /// order (none without such a list).
    [[nodiscard]] static std::vector<RewardEntry> RewardEntries(const std::string& reply, const std::string& member);
    /// Those rewards as the player reads them, by their names in the item table (`"Coins" x10, "Oil" x1`); "none"
    /// without any.
    [[nodiscard]] static std::string Rewards(const std::string& reply, const std::string& member);

    /// Waits for `stop`, bounded; false (after a line saying what) when it did not come.
    bool Wait(const std::function<bool()>& stop, const std::string& what);
    /// Waits for `stop`, bounded, saying nothing (for a road that says in its own words what did not come).
    bool Wait(const std::function<bool()>& stop);
    /// Prints the line of dialog `name`, asked for by name (`OpenedLine` of RoadLines.h), once the dialog shows or at
    /// once when no class has the name; false (after its line) when a dialog of that name did not show within the
    /// step's time.
    bool Opened(std::string_view name);
    /// Presses `path` once the screen is free; false (after a line saying why) when it could not.
    bool Press(const std::string& path);
    /// Drags the scroll list at `path` (or the nearest above it) by `delta` once the screen is free, as a player
    /// scrolls a list to rows it does not show yet: strokes from inside its viewport, each held still before the finger
    /// lifts so the list does not fling on. False (after a line saying why) when the list is not there or covered.
    bool Drag(const std::string& path, eng::Vector2 delta);
    /// Presses `widget` (a row's button, a tab among same-named copies) by its path on the scene, as `Press(path)`.
    bool Press(const eng::SceneObject& widget);
    bool Press(const eng::Component& widget);
    /// Taps base-map building `id` at the middle of its click area through the engine's input, as a finger would;
    /// false (after a line saying why) when it is not on the map or a press there would not reach the map.
    bool TapBuilding(int64_t id);
    /// Taps the battle's ground at map point `at` where the camera shows it, as a finger asks for a placement there
    /// with the card it chose, with the road presser or `presser` (one whose frames hold the battle); false (after a
    /// line saying why) when a press there would not reach the ground. The battle keeps a point in hundredths cut
    /// toward zero: the finger aims at the middle of the hundredth `at` names, so the point it lands on reads as `at`.
    bool TapGround(eng::Vector2 at);
    bool TapGround(eng::Vector2 at, eng::UiPresser& presser);
    /// Taps the middle of the collider of `o` (a map object: a city, a creep, called `name` in the road's lines)
    /// where the main camera shows it, through the engine's input as a finger would; false (after a line saying why)
    /// when `o` has no collider or a tap there would reach a screen widget or another collider first.
    bool TapCollider(const eng::SceneObject& o, const std::string& name);
    /// Drags map object `o` (called `name` in the road's lines) with the road presser: the finger goes down at screen
    /// point `from`, where a press must reach `o`, moves to `to` a few pixels a frame, and lifts; false (after a line
    /// saying why) when the press is refused.
    bool DragOnMap(const eng::SceneObject& o, const std::string& name, eng::Vector2 from, eng::Vector2 to);
    /// Presses the hall's action-bar button of the building function named `name` ("YXJT_Enter") once it shows;
    /// false (after a line saying what) when it did not.
    bool PressFunction(std::string_view name);
    /// The hall's action-bar button of the building function named `name` while it is shown, else null.
    [[nodiscard]] static UIMainFunButtonItem* FunctionButton(std::string_view name);
    /// Takes the steps of `sequence` in order and stops at the first that fails; whether every step went.
    bool Go(const std::vector<RoadStep>& sequence);
    /// The road's exit code for `sequence`: 0 when every step went, else 1 (after the failing step's line).
    int Run(const std::vector<RoadStep>& sequence) { return Go(sequence) ? 0 : 1; }
    /// Prints why the road cannot go on; the exit code of such a road (1).
    int Fail(const std::string& why) const;

    /// Prints `line` as the road's own.
    void Say(const std::string& line) const { print_(line); }
    /// Types `text` into the field pressed last, telling `type "TEXT" into PATH` first.
    void Type(const std::string& text);
    /// Waits for the first request of `command` and prints it, or that none was sent; whether one was.
    bool Request(const std::string& command);
    /// The requests of `command` sent so far.
    [[nodiscard]] size_t Sent(const std::string& command) const { return frames.Sent(command); }
    /// Prints the requests of `command` sent since the last call.
    void PrintSent(const std::string& command) { frames.PrintNewRequests(command, print_); }

    /// Waits until every request of `command` sent so far is answered, then prints what the last answer did
    /// ("<- command code 0", or its refusal as `Outcome` tells it), followed by `tail` of that answer when given;
    /// false (after a line) when none came.
    bool Reply(const std::string& command, const std::function<std::string(const std::string& reply)>& tail = {});
    /// What the last answer to `command` did, as the player learns it: "code 0" when it went through; for a refusal
    /// the tip or message the screen showed after it (`refused: "Not enough gold"`), waited for a moment, or
    /// "refused (code N), nothing shown" when the screen said nothing.
    [[nodiscard]] std::string Outcome(const std::string& command);
    /// The tips and message lines the screen showed while the steps lived, oldest first, each once while it shows.
    [[nodiscard]] std::vector<std::string> Notices() const;
    /// How long `Outcome` waits for the tip of a refusal.
    static constexpr double kRefusalTipSeconds = 1;

    RoadFrames frames;

private:
    /// A tip or message line as the screen showed it, and the replies that had come by then.
    struct Notice {
        uint64_t arrivals = 0;
        std::string text;
    };
    /// Notes the tip and the message lines the frame shows that were not noted yet.
    void NoteNotices();

    eng::Engine& engine_;
    double stepSeconds_;
    PrintFn print_;
    std::unique_ptr<eng::UiPresser> presser_;
    std::vector<Notice> notices_;                            ///< oldest first
    std::string tipShown_;                                   ///< the tip's text while it shows; empty while none
    std::vector<std::shared_ptr<const void>> messagesSeen_;  ///< the message lines noted (held, so never reused)
    eng::Subscription noticeWatch_;                          ///< NoteNotices at each frame's end
};

/// The steps of a road's sequence (`RoadSteps::Run`), each doing what the member of `RoadSteps` of its name does
/// when the sequence reaches it; values a step reads at that time are given as functions.
namespace road {
/// Presses `path` once the screen is free.
[[nodiscard]] RoadStep Press(std::string path);
/// Presses the widget `widget` gives when the step is taken (a row found at run time); `what` names it when
/// there is none.
[[nodiscard]] RoadStep Press(std::function<const eng::SceneObject*()> widget, std::string what);
/// Waits for `stop`, bounded; says "no WHAT within N s" when it did not come.
[[nodiscard]] RoadStep Wait(std::function<bool()> stop, std::string what);
/// Waits for the dialog of class `T` to show; `what` names it when it did not.
template <class T>
[[nodiscard]] RoadStep Shown(std::string what) {
    return Wait([] { return RoadSteps::Dialog<T>() != nullptr; }, std::move(what));
}
/// Prints the line of dialog `name` asked for by name once it shows (or that no class has the name).
[[nodiscard]] RoadStep Opened(std::string name);
/// Waits for the first request of `command` and prints it.
[[nodiscard]] RoadStep Request(std::string command);
/// Waits for the answers to `command` and prints the last one's code, and `tail` of it when given.
[[nodiscard]] RoadStep Reply(std::string command, std::function<std::string(const std::string& reply)> tail = {});
/// Prints the line `line` makes when the step is taken.
[[nodiscard]] RoadStep Line(std::function<std::string()> line);
/// Prints `text` as it stands.
[[nodiscard]] RoadStep Say(std::string text);
/// Types `text` into the field pressed last.
[[nodiscard]] RoadStep Type(std::string text);
/// Does `action` (a manager's request, a dialog opened by the road) and goes on.
[[nodiscard]] RoadStep Do(std::function<void()> action);
/// Goes on when `ok` holds when the step is taken; else says `why` and stops.
[[nodiscard]] RoadStep Check(std::function<bool()> ok, std::string why);
/// Prints the requests of `command` sent since they were last printed ("-> command body").
[[nodiscard]] RoadStep PrintSent(std::string command);
/// Runs `print` on the steps when the step is taken (a screen's rows, one line each) and goes on; the other steps that
/// cannot fail are made of it.
[[nodiscard]] RoadStep Lines(std::function<void(RoadSteps&)> print);
}  // namespace road

}  // namespace wendle::app
