// A recording sound manager that can be made to fail.
#pragma once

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

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeAudio> Install() {
        auto fake = std::make_shared<FakeAudio>();
        AudioPort::Install(fake);
        return fake;
    }

    std::vector<std::string> calls;  ///< "bgm:1", "audio:0", ... oldest first
    bool fail = false;               ///< every switch throws

private:
    void Record(const char* what, bool on) {
        if (fail) {
            throw std::runtime_error("sound device gone");
        }
        calls.push_back(std::string(what) + (on ? ":1" : ":0"));
    }
};

}  // namespace wendle::test
