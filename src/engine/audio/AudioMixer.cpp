// The null mixer's groups.
#include "engine/audio/AudioMixer.h"

namespace eng {

// The lookup comes first because `name` is moved into the new group. An existing group is returned
// with its volume unchanged.
AudioMixerGroup* AudioMixer::AddGroup(std::string name) {
    if (AudioMixerGroup* g = FindGroup(name)) {
        return g;
    }
    // Each group has its own allocation, so pointers handed out earlier stay valid when the vector
    // grows.
    groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(name)));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->name() == name) {
            return g.get();
        }
    }
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> out;
    out.reserve(groups_.size());
    for (const auto& g : groups_) {
        out.push_back(g.get());
    }
    return out;
}

}  // namespace eng
