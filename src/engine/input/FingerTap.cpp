// The tap source: watching touches and telling the listeners of taps.
#include "engine/input/FingerTap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace eng {

FingerTap::FingerTap() : link_(MakeLink(this)) {}

FingerTap::~FingerTap() { link_.reset(); }

Subscription FingerTap::AddTapListener(Listener listener) {
    const uint64_t id = ++nextId_;
    listeners_.push_back(Entry{id, std::move(listener)});
    return Subscription(link_, id);
}

size_t FingerTap::ListenerCount() const { return listeners_.size(); }

void FingerTap::RaiseTap(const Finger& finger) {
    // A listener may add or remove listeners: those present when the tap came are told, by id.
    std::vector<uint64_t> ids;
    ids.reserve(listeners_.size());
    for (const Entry& e : listeners_) {
        ids.push_back(e.id);
    }
    for (uint64_t id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
        if (it != listeners_.end() && it->listener) {
            Listener call = it->listener;  // the entry may go while it runs
            call(finger);
        }
    }
}

void FingerTap::Update() {
    Input& input = Input::Get();
    const double now = Time::RealtimeSinceStartup();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch t = input.GetTouch(i);
        auto known = std::find_if(down_.begin(), down_.end(), [&](const Down& d) { return d.fingerId == t.fingerId; });
        switch (t.phase) {
            case TouchPhase::Began:
                if (known == down_.end()) {
                    down_.push_back(Down{t.fingerId, t.position, now});
                } else {
                    *known = Down{t.fingerId, t.position, now};
                }
                break;
            case TouchPhase::Ended:
                if (known != down_.end()) {
                    const Down d = *known;
                    down_.erase(known);
                    const float dx = t.position.x - d.from.x;
                    const float dy = t.position.y - d.from.y;
                    if (now - d.since <= maxDuration && std::sqrt(dx * dx + dy * dy) <= maxMovement) {
                        RaiseTap(Finger{t.fingerId, t.position});
                    }
                }
                break;
            case TouchPhase::Canceled:
                if (known != down_.end()) {
                    down_.erase(known);
                }
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                break;
        }
    }
}

void FingerTap::OnDisable() {
    // A finger that landed while the source watched and lifts after it stopped is no tap.
    down_.clear();
}

void FingerTap::OnDestroy() {
    // A destroyed source taps no more: its handles go empty now, not when its memory goes.
    link_.reset();
    listeners_.clear();
    down_.clear();
}

void FingerTap::Unsubscribe(uint64_t id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

bool FingerTap::Subscribed(uint64_t id) const {
    return id != 0 && std::any_of(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
}

}  // namespace eng
