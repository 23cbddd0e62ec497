// The list of video players and the video part of UI snapshots.
#include "engine/video/VideoPlayerRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiSnapshot.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/VideoPlayer.h"

namespace eng {

VideoPlayerRegistry::VideoPlayerRegistry(Engine& engine) : engine_(engine) {
    // Made first so it outlives this list; the snapshot source is taken back before it goes.
    engine_.Get<UiSystem>().SetVideoSource([this](std::vector<UiSnapshotVideo>& out) { Snapshot(out); });
}

VideoPlayerRegistry::~VideoPlayerRegistry() {
    if (UiSystem* ui = engine_.Find<UiSystem>()) {
        ui->SetVideoSource(nullptr);
    }
}

VideoPlayerRegistry* VideoPlayerRegistry::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Get<VideoPlayerRegistry>() : nullptr;
}

void VideoPlayerRegistry::Add(VideoPlayer* p) {
    std::erase_if(players_, [](const Ref<VideoPlayer>& r) { return !r; });
    players_.emplace_back(p);
}

std::vector<VideoPlayer*> VideoPlayerRegistry::Players() const {
    std::erase_if(players_, [](const Ref<VideoPlayer>& r) { return !r; });
    std::vector<VideoPlayer*> out;
    out.reserve(players_.size());
    for (const auto& r : players_) {
        out.push_back(r.get());
    }
    return out;
}

void VideoPlayerRegistry::Snapshot(std::vector<UiSnapshotVideo>& out) const {
    for (VideoPlayer* p : Players()) {
        UiSnapshotVideo v;
        v.path = p->GameObject().Path();
        v.source = p->SourceKey();
        v.state = p->StateName();
        v.time = p->time();
        v.frame = p->frame();
        out.push_back(std::move(v));
    }
}

}  // namespace eng
