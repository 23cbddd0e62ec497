// The fake video source table.
#include "engine/video/VideoSources.h"

#include "engine/core/Engine.h"

namespace eng {

// Keeps fake sources in an ordered map that players query by key, when a preparation starts and
// again when it ends.
VideoSources::VideoSources(Engine& engine) { (void)engine; }

VideoSources& VideoSources::Current() { return Engine::CurrentService<VideoSources>("VideoSources"); }

void VideoSources::Set(std::string key, FakeVideoSource source) { sources_[std::move(key)] = std::move(source); }

void VideoSources::Remove(std::string_view key) {
    if (auto it = sources_.find(key); it != sources_.end()) {
        sources_.erase(it);
    }
}

// The pointer refers into the map: adding other keys leaves it valid, removing this key does not.
const FakeVideoSource* VideoSources::Find(std::string_view key) const {
    auto it = sources_.find(key);
    return it == sources_.end() ? nullptr : &it->second;
}

}  // namespace eng
