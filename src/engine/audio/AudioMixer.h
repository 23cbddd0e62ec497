// The null mixer: named output groups with a volume each; nothing is heard.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

/// One output group of a mixer. Sources route to it; headless it only carries its volume.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
    [[nodiscard]] const std::string& name() const { return name_; }
    float volume = 1;  ///< the group's gain, 0..1

private:
    std::string name_;
};

/// A mixer component owning its groups, in the order they were added; groups live as long as it.
class AudioMixer : public Component {
public:
    /// Adds a group named `name` (or returns the one of that name).
    AudioMixerGroup* AddGroup(std::string name);
    /// The group of that name, or null.
    [[nodiscard]] AudioMixerGroup* FindGroup(std::string_view name) const;
    /// Every group, in the order added.
    [[nodiscard]] std::vector<AudioMixerGroup*> Groups() const;

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace eng
