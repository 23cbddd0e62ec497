// The clip player's states, playing, rewinding and sampling, and the layout types of both players.
#include "engine/gfx/Animation.h"

#include <utility>

#include "engine/ui/UiTypeTable.h"

namespace eng {

namespace {

// Tracks clip playback as plain state, without posing anything. Clips are looked up by name, and
// State makes the matching playback state on first request; Play, Rewind and Sample then work on
// those states. No time advances here, so callers move it through the pointer State returns. Both
// component types are also handed to the layout type table during static initialisation.
void RegisterTypes(UiTypeTable& table) {
    table.Register<Animation>("Animation");
    table.Register<Animator>("Animator");
}

[[maybe_unused]] const bool kShipped = [] {
    UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void Animation::AddClip(AnimationClipPtr c, std::string name) {
    if (!c || name.empty()) {
        return;
    }
    // States already made switch to the new clip but keep their time, weight and enabled flag.
    for (AnimationState& s : states_) {
        if (s.name == name) {
            s.clip = c;
        }
    }
    for (Named& n : clips_) {
        if (n.name == name) {
            n.clip = std::move(c);
            return;
        }
    }
    clips_.push_back({std::move(name), std::move(c)});
}

AnimationState* Animation::State(std::string_view name) {
    AnimationClipPtr found;
    // The default clip wins over an added clip of the same name.
    if (clip && clip->name == name) {
        found = clip;
    } else {
        for (const Named& n : clips_) {
            if (n.name == name) {
                found = n.clip;
                break;
            }
        }
    }
    if (!found) {
        return nullptr;  // a state of a clip the player no longer knows stays unreachable
    }
    for (AnimationState& s : states_) {
        if (s.name == name) {
            s.clip = found;  // the default clip may have been replaced since
            return &s;
        }
    }
    AnimationState s;
    s.name = std::string(name);
    s.clip = std::move(found);
    states_.push_back(std::move(s));
    // The deque only grows at its end, so pointers handed out earlier stay valid.
    return &states_.back();
}

bool Animation::Play() {
    if (!clip) {
        return false;
    }
    // Never null here, since State matches the default clip by its own name.
    AnimationState* def = State(clip->name);
    for (AnimationState& s : states_) {
        if (&s != def) {
            s.enabled = false;
        }
    }
    def->enabled = true;
    def->weight = 1;
    def->time = 0;
    ++plays_;
    return true;
}

bool Animation::CopyTo(Component& copy, const CloneMap&) const {
    auto* to = dynamic_cast<Animation*>(&copy);
    if (!to) {
        return false;
    }
    // States, the last sample and the counters are not copied, so the copy starts with nothing
    // playing.
    to->clip = clip;
    to->clips_ = clips_;
    return true;
}

float Animation::CurrentStateLength() const {
    for (const AnimationState& s : states_) {
        // Weight plays no part: with a 2-second state made before a 1-second one, both enabled,
        // the result is 2.
        if (s.enabled && s.clip) {
            return s.clip->length;
        }
    }
    return clip ? clip->length : 0.0F;
}

bool Animation::IsPlaying() const {
    for (const AnimationState& s : states_) {
        if (s.enabled) {
            return true;
        }
    }
    return false;
}

void Animation::Rewind() {
    for (AnimationState& s : states_) {
        s.time = 0;
    }
}

void Animation::Sample() {
    // Each sample replaces the previous one; with no state enabled the list ends up empty, yet the
    // sample still counts.
    lastSample_.clear();
    for (const AnimationState& s : states_) {
        if (s.enabled) {
            lastSample_.push_back({s.name, s.time, s.weight});
        }
    }
    ++samples_;
}

}  // namespace eng
