// The shared sound manager as the game settings switch it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "config/ConfigEnums.gen.h"
#include "engine/scene/fwd.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// What the game flow and the scene helpers ask of the sound manager (`AudioManager`), which sits
/// above them. Until the start-up installs it the default ignores both switches, plays nothing
/// and has no listener node.
class AudioPort : public ServiceSlot<AudioPort> {
public:
    virtual ~AudioPort() = default;

    /// `AudioManager.BgmEnable`: background music on or off.
    virtual void BgmEnable(bool on) { (void)on; }
    /// `AudioManager.AudioEnable`: sound effects on or off.
    virtual void AudioEnable(bool on) { (void)on; }
    /// `AudioManager.PlaySound`: plays the sound `name` of `group` at `node` (null: nowhere in
    /// particular) with `volume`.
    virtual void PlaySound(const std::string& name, AudioGroupType group, eng::SceneObject* node, float volume) {
        (void)name, (void)group, (void)node, (void)volume;
    }
    /// `AudioManager.SetBgm`: plays the background music `key`; an empty key is ignored (the music goes on).
    virtual void SetBgm(const std::string& key) { (void)key; }
    /// The scene object the sound manager hears from; null while it has none.
    [[nodiscard]] virtual eng::SceneObject* ListenerNode() { return nullptr; }

    /// `AudioManager.PlaySound(group, clipName, volume)` at the listener: the play's handle id, 0
    /// when nothing plays (the default plays nothing).
    [[nodiscard]] virtual uint32_t PlayOnce(AudioGroupType group, const std::string& name, float volume) {
        (void)group, (void)name, (void)volume;
        return 0;
    }
    /// `AudioManager.PlayLoopSound(group, clipName, volume)`: the same, looping until stopped.
    [[nodiscard]] virtual uint32_t PlayLoopSound(AudioGroupType group, const std::string& name, float volume) {
        (void)group, (void)name, (void)volume;
        return 0;
    }
    /// `AudioManager.StopSound(handleId)`.
    virtual void StopSound(uint32_t handleId) { (void)handleId; }
    /// Sets `AudioManager.soundFinish`, told the handle of each play that ends, replacing any
    /// earlier one; false (nothing set) while there is no sound manager.
    virtual bool SetSoundFinish(std::function<void(uint32_t)> callback) {
        (void)callback;
        return false;
    }

    /// `AudioManager.Clear`: stops and drops every sound of the session.
    virtual void Clear() {}
};

}  // namespace wendle
