// A recording sound manager that can be made to fail.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ports/AudioPort.h"

namespace wendle::test {

class FakeAudio final : public AudioPort {
public:
    void BgmEnable(bool on) override { Record("bgm", on); }
    void AudioEnable(bool on) override { Record("audio", on); }
    void PlaySound(const std::string& name, AudioGroupType group, eng::SceneObject* node, float volume) override {
        played.push_back({name, group, node, volume});
    }
    [[nodiscard]] eng::SceneObject* ListenerNode() override { return listener; }
    [[nodiscard]] uint32_t PlayOnce(AudioGroupType group, const std::string& name, float volume) override {
        onces.push_back({name, group, nullptr, volume});
        return 0;
    }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeAudio> Install() {
        auto fake = std::make_shared<FakeAudio>();
        AudioPort::Install(fake);
        return fake;
    }

    struct Played {
        std::string name;
        AudioGroupType group;
        eng::SceneObject* node;
        float volume;
    };
    std::vector<std::string> calls;        ///< "bgm:1", "audio:0", ... oldest first
    std::vector<Played> played;            ///< every PlaySound, oldest first
    std::vector<Played> onces;             ///< every PlayOnce (at the listener), oldest first
    eng::SceneObject* listener = nullptr;  ///< what ListenerNode answers
    bool fail = false;                     ///< every switch throws

private:
    void Record(const char* what, bool on) {
        if (fail) {
            throw std::runtime_error("sound device gone");
        }
        calls.push_back(std::string(what) + (on ? ":1" : ":0"));
    }
};

}  // namespace wendle::test
