// The sound manager's slot.
#include "app/ports/AudioPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct AudioSlot {
    std::shared_ptr<AudioPort> audio = std::make_shared<AudioPort>();  ///< never null
};

}  // namespace

std::shared_ptr<AudioPort> AudioPort::Current() { return eng::Global<AudioSlot>().audio; }

void AudioPort::Install(std::shared_ptr<AudioPort> audio) {
    eng::Global<AudioSlot>().audio = audio ? std::move(audio) : std::make_shared<AudioPort>();
}

}  // namespace wendle
