// Sprite-sheet animations: looking them up by name, stepping their frames and the shown frame.
#include "engine/gfx/SpriteSheetAnimator.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

// Plays named frame lists by turning accumulated game time into whole frame steps. A set is
// searched in insertion order, and the animator takes its animation from there. Every start or
// jump passes through one check that changes state only on success; the per-frame update then
// advances the index until a single run ends. The sprite, offset and bounds are derived from the
// current animation and index on demand.
void SpriteSheetAnimationSet::Add(std::shared_ptr<SpriteSheetAnimation> animation) {
    if (animation) {
        list_.push_back(std::move(animation));
    }
}

std::shared_ptr<SpriteSheetAnimation> SpriteSheetAnimationSet::Find(std::string_view name) const {
    for (const auto& a : list_) {
        if (a->name == name) {
            return a;
        }
    }
    return nullptr;
}

std::shared_ptr<SpriteSheetAnimation> SpriteSheetAnimationSet::Default() const {
    return list_.empty() ? nullptr : list_.front();
}

void SpriteSheetAnimator::SetAnimationSet(std::shared_ptr<SpriteSheetAnimationSet> set) {
    set_ = std::move(set);
    // The old animation belongs to the previous set, so it is dropped along with its frame and
    // time; nothing is shown until a new play or frame request succeeds.
    current_ = nullptr;
    frame_ = 0;
    elapsed_ = 0;
    playing_ = false;
}

bool SpriteSheetAnimator::Show(const std::shared_ptr<SpriteSheetAnimation>& animation, int frame, const char* why) {
    if (!animation) {
        Logger::Write(LogType::Warning, std::string("sprite-sheet animator '") + name() + "': " + why);
        return false;
    }
    // The negative test comes first because the cast would turn -1 into a huge index. An animation
    // without frames is refused even for frame 0.
    if (frame < 0 || static_cast<size_t>(frame) >= animation->frames.size()) {
        Logger::Write(LogType::Warning, std::string("sprite-sheet animator '") + name() + "': animation '" +
                                            animation->name + "' has no frame " + std::to_string(frame));
        return false;
    }
    current_ = animation;
    frame_ = frame;
    elapsed_ = 0;
    return true;
}

bool SpriteSheetAnimator::Play(std::string_view animationName, int frame) {
    if (!Show(set_ ? set_->Find(animationName) : nullptr, frame, "no animation of that name")) {
        return false;
    }
    playing_ = true;
    return true;
}

bool SpriteSheetAnimator::PlayDefault(int frame) {
    if (!Show(set_ ? set_->Default() : nullptr, frame, "no animation to play")) {
        return false;
    }
    playing_ = true;
    return true;
}

bool SpriteSheetAnimator::SetFrame(int index) {
    // The playing flag is left alone: a running animation goes on from the new frame with a full
    // frame time, and a stopped one stays stopped.
    return Show(current_ ? current_ : (set_ ? set_->Default() : nullptr), index, "no animation to show");
}

SpritePtr SpriteSheetAnimator::CurrentSprite() const {
    return current_ && static_cast<size_t>(frame_) < current_->frames.size()
               ? current_->frames[static_cast<size_t>(frame_)]
               : nullptr;
}

Vector2 SpriteSheetAnimator::CurrentOffset() const {
    return current_ && static_cast<size_t>(frame_) < current_->offsets.size()
               ? current_->offsets[static_cast<size_t>(frame_)]
               : Vector2{};
}

Rect SpriteSheetAnimator::CurrentFrameRect() const {
    const SpritePtr s = CurrentSprite();
    return s ? s->rect : Rect{};
}

Bounds SpriteSheetAnimator::LocalBounds() const {
    const SpritePtr s = CurrentSprite();
    if (!s) {
        return {};
    }
    const float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
    const Vector3 size{s->rect.width / ppu, s->rect.height / ppu, 0};
    const Vector2 off = CurrentOffset();
    // The box centre is measured from the pivot. A sprite 50 pixels wide at 100 pixels per unit is
    // 0.5 wide; pivot x 0 puts its centre at 0.25, and an offset of 10 pixels moves it to 0.35.
    return Bounds({(0.5f - s->pivot.x) * size.x + off.x / ppu, (0.5f - s->pivot.y) * size.y + off.y / ppu, 0}, size);
}

void SpriteSheetAnimator::Update() {
    if (!playing_ || !current_ || current_->frames.empty()) {
        return;
    }
    const float fps = current_->framesPerSecond;
    // Written as a negated comparison so that NaN is caught too.
    if (!(fps > 0) || !std::isfinite(fps)) {
        return;  // a frame rate of 0 (or none that counts) stands on its frame
    }
    const double perFrame = 1.0 / fps;
    elapsed_ += Time::deltaTime();
    // A sum of frame steps must not miss a frame by rounding (1/60 x 60 is not 1.0 exactly).
    const double steps = std::floor((elapsed_ + 1e-9) / perFrame);
    if (steps < 1) {
        return;
    }
    // The remainder carries over, so uneven frame times do not slow the animation down.
    elapsed_ -= steps * perFrame;
    const int count = static_cast<int>(current_->frames.size());
    if (current_->loopType == SpriteLoopType::Loop) {
        // With 4 frames, 2 steps from frame 3 give 5 mod 4, frame 1.
        frame_ = static_cast<int>(std::fmod(frame_ + steps, static_cast<double>(count)));
    } else if (frame_ + steps <= count - 1) {
        // Reaching the last frame exactly keeps playing, so that frame gets its full time before a
        // further step ends the run.
        frame_ += static_cast<int>(steps);
    } else {
        frame_ = count - 1;  // a single run ends on its last frame
        playing_ = false;
        elapsed_ = 0;
    }
}

}  // namespace eng
