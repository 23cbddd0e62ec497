// Touch, mouse and key state of the current frame, from events injected by the host or a test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace eng {

/// The phases of a finger on the screen.
enum class TouchPhase : uint8_t {
    Began,       ///< the finger touched down this frame
    Moved,       ///< it moved this frame
    Stationary,  ///< it stayed where it was
    Ended,       ///< it lifted this frame
    Canceled,    ///< the system took the touch away
};

/// One finger on the screen, in screen pixels (origin bottom-left).
struct Touch {
    int fingerId = 0;                      ///< stable while the finger is down
    Vector2 position;                      ///< where it is now
    Vector2 deltaPosition;                 ///< movement since the last frame
    TouchPhase phase = TouchPhase::Began;  ///< what it did this frame
    int tapCount = 1;                      ///< taps in a row at one place
};

/// Per-engine input state. Events are queued at any time with the `Inject` calls and take
/// effect together in the next frame's Input phase, so a frame sees one consistent state:
/// "down" and "up" are true for exactly the frame in which the event was applied.
class Input final : public Service {
public:
    explicit Input(Engine& engine);
    ~Input() override;

    /// The current engine's input; std::logic_error without an engine.
    [[nodiscard]] static Input& Get();

    // ---- injection ----
    void InjectKey(KeyCode key, bool down);
    void InjectMouseMove(Vector2 position);
    void InjectMouseButton(int button, bool down);
    void InjectScroll(Vector2 delta);
    /// A finger event; Moved and Ended for a finger that is not down are dropped with a log line.
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    /// Typed text (UTF-8) for the focused field.
    void InjectText(std::string_view utf8);

    /// Whether more than one finger is reported at a time.
    bool multiTouchEnabled = true;

    // ---- state of this frame ----
    [[nodiscard]] bool GetKey(KeyCode key) const;
    [[nodiscard]] bool GetKeyDown(KeyCode key) const;
    [[nodiscard]] bool GetKeyUp(KeyCode key) const;
    [[nodiscard]] bool AnyKey() const;  ///< any key, mouse button or touch held
    [[nodiscard]] bool GetMouseButton(int button) const;
    [[nodiscard]] bool GetMouseButtonDown(int button) const;
    [[nodiscard]] bool GetMouseButtonUp(int button) const;
    /// Where the pointer is: the mouse's last place, or the first finger's while one is on the screen.
    [[nodiscard]] Vector2 mousePosition() const { return mouse_; }
    [[nodiscard]] Vector2 MouseScrollDelta() const { return scroll_; }
    [[nodiscard]] bool MousePresent() const { return mouseSeen_; }  ///< a mouse event arrived once
    /// Touches reported: every finger, or only the first one while multi-touch is off.
    [[nodiscard]] int TouchCount() const {
        const int n = static_cast<int>(touches_.size());
        return multiTouchEnabled || n < 1 ? n : 1;
    }
    [[nodiscard]] Touch GetTouch(int i) const;
    /// Text typed this frame (UTF-8).
    [[nodiscard]] const std::string& InputString() const { return typed_; }

    /// Applies the queued events (the Input phase calls this; tests may too).
    void Apply();

private:
    struct Event {
        enum class Kind : uint8_t { Key, MouseMove, MouseButton, Scroll, Touch, Text } kind;
        KeyCode key = KeyCode::None;
        bool down = false;
        int id = 0;
        TouchPhase phase = TouchPhase::Began;
        Vector2 pos;
        std::string text;
    };
    static constexpr size_t kMaxQueued = 4096;  ///< events beyond this per frame are dropped
    void Queue(Event e);
    [[nodiscard]] static size_t KeyIndex(KeyCode k);
    /// Moves the pointer with finger `fingerId` when it is the first finger down.
    void FollowFirstFinger(int fingerId, Vector2 at);

    Engine& engine_;
    Subscription hook_;
    std::vector<Event> queue_;
    std::vector<Event> carry_;               // held over to the next frame
    std::vector<uint8_t> held_, down_, up_;  // per key index
    std::vector<Touch> touches_;
    Vector2 mouse_;
    Vector2 scroll_;
    std::string typed_;
    bool mouseSeen_ = false;
};

}  // namespace eng
