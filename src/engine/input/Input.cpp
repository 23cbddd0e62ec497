// Touch, mouse and key state from injected events.
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Slots per key table. The largest code in KeyCode is Mouse2 at 325, so every key and mouse button
// has a slot of its own.
constexpr size_t kKeySlots = 512;
}

Input::Input(Engine& engine) : engine_(engine), held_(kKeySlots), down_(kKeySlots), up_(kKeySlots) {
    hook_ = engine_.Loop().Add(Phase::Input, [this] { Apply(); });
}

// The hook's callback holds `this`, so it is reset here while every member is still alive. Left to
// member destruction it would go after the vectors, which are declared later.
Input::~Input() { hook_.Reset(); }

Input& Input::Get() { return Engine::CurrentService<Input>("Input"); }

// Slot 0 (KeyCode::None) doubles as "no such key": a code of 512 or more lands there, Apply never
// marks it, and the getters answer false for it.
size_t Input::KeyIndex(KeyCode k) {
    const auto i = static_cast<size_t>(k);
    return i < kKeySlots ? i : 0;
}

void Input::Queue(Event e) {
    // Events that Apply held over are still in the queue and count towards the bound. At the bound
    // the newest event is lost, not the oldest.
    if (queue_.size() >= kMaxQueued) {
        Logger::Write(LogType::Warning, "input: too many events queued in one frame, one dropped");
        return;
    }
    queue_.push_back(std::move(e));
}

void Input::InjectKey(KeyCode key, bool down) { Queue({Event::Kind::Key, key, down, 0, TouchPhase::Began, {}, {}}); }
void Input::InjectMouseMove(Vector2 position) {
    Queue({Event::Kind::MouseMove, KeyCode::None, false, 0, TouchPhase::Began, position, {}});
}
void Input::InjectMouseButton(int button, bool down) {
    // Checked before queueing because Apply adds the number to Mouse0: 0 to 2 give 323 to 325, and
    // anything else would name another slot.
    if (button < 0 || button > 2) {
        Logger::Write(LogType::Warning, "input: mouse button out of range, dropped");
        return;
    }
    Queue({Event::Kind::MouseButton, KeyCode::None, down, button, TouchPhase::Began, {}, {}});
}
// The delta travels in the event's `pos`, which Apply adds to the frame's scroll.
void Input::InjectScroll(Vector2 delta) {
    Queue({Event::Kind::Scroll, KeyCode::None, false, 0, TouchPhase::Began, delta, {}});
}
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Queue({Event::Kind::Touch, KeyCode::None, false, fingerId, phase, position, {}});
}
// The text is copied, since the event outlives the caller's view.
void Input::InjectText(std::string_view utf8) {
    Queue({Event::Kind::Text, KeyCode::None, false, 0, TouchPhase::Began, {}, std::string(utf8)});
}

void Input::FollowFirstFinger(int fingerId, Vector2 at) {
    // As on a phone, the first finger on the screen is also the pointer: code that asks where the pointer is
    // (what lies under it) sees where that finger is.
    if (!touches_.empty() && touches_.front().fingerId == fingerId) {
        mouse_ = at;
    }
}

void Input::Apply() {
    // Presses and releases last one frame, so they are wiped before new events apply. `held_` and
    // `mouse_` carry on.
    std::fill(down_.begin(), down_.end(), 0);
    std::fill(up_.begin(), up_.end(), 0);
    scroll_ = {};
    typed_.clear();
    // Fingers that lifted last frame are gone; the others are stationary until they move.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event>& carry = carry_;  // events held over to the next frame
    carry.clear();
    std::vector<int> deferred;  // fingers whose later events wait for the next frame
    for (Event& e : queue_) {
        // Once one event of a finger is held over, its later ones must follow, or they would
        // overtake it. Other fingers, keys and the mouse go on in this frame.
        if (e.kind == Event::Kind::Touch && std::find(deferred.begin(), deferred.end(), e.id) != deferred.end()) {
            carry.push_back(std::move(e));
            continue;
        }
        switch (e.kind) {
            case Event::Kind::Key:
            case Event::Kind::MouseButton: {
                const size_t i = e.kind == Event::Kind::Key
                                     ? KeyIndex(e.key)
                                     : KeyIndex(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + e.id));
                if (e.kind == Event::Kind::MouseButton) {
                    mouseSeen_ = true;
                }
                if (i == 0) {
                    break;
                }
                // Only a change of state counts, so a repeated press of a held key raises no
                // second "down". A press and release in one batch set both `down_` and `up_` and
                // leave the key not held.
                if (e.down && !held_[i]) {
                    held_[i] = 1;
                    down_[i] = 1;
                } else if (!e.down && held_[i]) {
                    held_[i] = 0;
                    up_[i] = 1;
                }
                break;
            }
            case Event::Kind::MouseMove:
                mouse_ = e.pos;
                mouseSeen_ = true;
                break;
            case Event::Kind::Scroll:
                scroll_ += e.pos;
                break;
            case Event::Kind::Text:
                typed_ += e.text;
                break;
            case Event::Kind::Touch: {
                auto it =
                    std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
                if (e.phase == TouchPhase::Began) {
                    if (it != touches_.end()) {
                        it->deltaPosition = e.pos - it->position;
                        it->position = e.pos;
                        it->phase = TouchPhase::Moved;  // a second "began" for a held finger
                    } else {
                        touches_.push_back({e.id, e.pos, {}, TouchPhase::Began, 1});
                    }
                    // Called after the finger is in the list, so that one landing on an empty
                    // screen is already the front and moves the pointer at once.
                    FollowFirstFinger(e.id, e.pos);
                    break;
                }
                if (it == touches_.end()) {
                    Logger::Write(LogType::Warning, "input: event for a finger that is not down, dropped");
                    break;
                }
                if (it->phase == TouchPhase::Began &&
                    (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)) {
                    // A tap that lifts in the frame it landed: the lift shows next frame, so
                    // every frame sees the press before the release.
                    deferred.push_back(e.id);
                    carry.push_back(std::move(e));
                    break;
                }
                // Adds up all moves of the frame: from x 10 to 12 and then 15 gives 2 + 3 = 5. The
                // old position must be read before the next line replaces it.
                it->deltaPosition += e.pos - it->position;
                it->position = e.pos;
                if (it->phase != TouchPhase::Began || e.phase != TouchPhase::Moved) {
                    it->phase = e.phase;  // a finger that began this frame stays "began" while moving
                }
                FollowFirstFinger(e.id, e.pos);
                break;
            }
        }
    }
    // The held-over events become the queue, so they apply before anything injected later. By then
    // the finger is stationary, no longer "began", and its lift goes through.
    queue_.clear();
    queue_.swap(carry_);  // both keep their room, so a frame of events allocates nothing
}

bool Input::GetKey(KeyCode key) const { return held_[KeyIndex(key)] != 0 && KeyIndex(key) != 0; }
bool Input::GetKeyDown(KeyCode key) const { return down_[KeyIndex(key)] != 0 && KeyIndex(key) != 0; }
bool Input::GetKeyUp(KeyCode key) const { return up_[KeyIndex(key)] != 0 && KeyIndex(key) != 0; }

// A finger that lifted this frame still counts, as it stays in the list until the next Apply.
bool Input::AnyKey() const {
    return !touches_.empty() || std::any_of(held_.begin(), held_.end(), [](uint8_t h) { return h != 0; });
}

bool Input::GetMouseButton(int button) const {
    return button >= 0 && button <= 2 && GetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}
bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button <= 2 && GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button <= 2 && GetKeyUp(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}

Touch Input::GetTouch(int i) const {
    // Bounded by TouchCount, not the list's size: with multi-touch off, index 1 gives a default
    // Touch even when two fingers are down. That default has finger 0 and phase Began, so callers
    // should stay below TouchCount.
    if (i < 0 || i >= TouchCount()) {
        return {};
    }
    return touches_[static_cast<size_t>(i)];
}

}  // namespace eng
