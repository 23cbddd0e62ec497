// The process-wide sprite frames by name.
#include "config/legacy/SpriteFrameCache.h"

#include <utility>

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Keeps shared sprite frames in one global map that AddSpriteFrame fills and the look-ups read.
struct FrameState {
    SpriteFrameCache::Dict frames;  // registered frames by name
};

FrameState& State() { return eng::Global<FrameState>(); }

}  // namespace

void SpriteFrameCache::AddSpriteFrame(std::shared_ptr<SpriteFrame> frame, std::string_view name) {
    if (frame) {
        // try_emplace leaves an existing entry untouched, so holders of the first frame and later
        // look-ups agree on the same object.
        State().frames.try_emplace(std::string(name), std::move(frame));
    }
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::GetSpriteFrame(std::string_view name) {
    const Dict& frames = State().frames;
    auto it = frames.find(std::string(name));
    return it == frames.end() ? nullptr : it->second;
}

// A live reference, not a snapshot: later registrations show up in it.
const SpriteFrameCache::Dict& SpriteFrameCache::SpriteFrameDict() { return State().frames; }

}  // namespace wendle
