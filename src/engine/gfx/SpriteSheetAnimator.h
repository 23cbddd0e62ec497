// Frame-by-frame sprite-sheet animations: named frame lists with their rate, loop type and
// per-frame offsets, and the renderer that plays one of them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"

namespace eng {

/// What an animation does after its last frame.
enum class SpriteLoopType : uint8_t {
    Once,  ///< stays on the last frame
    Loop,  ///< starts again at the first frame
};

/// One animation of a sprite sheet: its frames in order, each with the offset (in pixels) at
/// which it is drawn. A frame may have no picture (null), which draws nothing.
struct SpriteSheetAnimation {
    std::string name;                                ///< how the animator finds it
    float framesPerSecond = 0;                       ///< frames shown per second of game time (0 or less: it stands)
    SpriteLoopType loopType = SpriteLoopType::Once;  ///< what happens after the last frame
    std::vector<SpritePtr> frames;                   ///< the frame pictures, in order
    std::vector<Vector2> offsets;                    ///< per frame; a frame without one is drawn at (0, 0)
};

/// The animations an animator can play, in the order they were added; the first is the default.
class SpriteSheetAnimationSet {
public:
    /// Adds `animation` (null adds nothing); a later one of the same name is never found by name.
    void Add(std::shared_ptr<SpriteSheetAnimation> animation);
    /// The first animation called `name`, or null.
    [[nodiscard]] std::shared_ptr<SpriteSheetAnimation> Find(std::string_view name) const;
    /// The first animation, or null when the set is empty.
    [[nodiscard]] std::shared_ptr<SpriteSheetAnimation> Default() const;
    [[nodiscard]] const std::vector<std::shared_ptr<SpriteSheetAnimation>>& Animations() const { return list_; }

private:
    std::vector<std::shared_ptr<SpriteSheetAnimation>> list_;
};

/// Plays one animation of its set frame by frame on game time and draws the current frame at
/// its offset; its sorting order is the renderer's. Headless it keeps which frame it shows. A
/// frame index from outside that the animation does not have is refused with a log line.
class SpriteSheetAnimator final : public Renderer {
public:
    /// The animations it plays from (null: none). Setting a set stops what played.
    void SetAnimationSet(std::shared_ptr<SpriteSheetAnimationSet> set);
    [[nodiscard]] const std::shared_ptr<SpriteSheetAnimationSet>& AnimationSet() const { return set_; }

    /// Plays the set's animation `name` from frame `frame`; false (nothing changes, logged) when
    /// the set has no such animation or the animation no such frame.
    bool Play(std::string_view name, int frame = 0);
    /// Plays the set's default (first) animation from frame `frame`; false as `Play`.
    bool PlayDefault(int frame = 0);
    /// Stops the animation on the frame it shows.
    void Stop() { playing_ = false; }
    /// Shows frame `index` of the current animation (the set's default when none was chosen) and
    /// goes on from there if it was playing; false (nothing changes, logged) for a frame the
    /// animation does not have.
    bool SetFrame(int index);

    [[nodiscard]] bool IsPlaying() const { return playing_; }
    /// The animation shown, or null.
    [[nodiscard]] const std::shared_ptr<SpriteSheetAnimation>& Current() const { return current_; }
    /// Index of the frame shown (0 without an animation).
    [[nodiscard]] int CurrentFrameIndex() const { return frame_; }
    /// The picture of the frame shown, or null.
    [[nodiscard]] SpritePtr CurrentSprite() const;
    /// The offset of the frame shown, pixels; (0, 0) without one.
    [[nodiscard]] Vector2 CurrentOffset() const;
    /// The rectangle of the frame shown within its texture, pixels; (0, 0, 0, 0) without a picture.
    [[nodiscard]] Rect CurrentFrameRect() const;

    /// The frame's rectangle in units around its pivot, moved by its offset; empty without a picture.
    [[nodiscard]] Bounds LocalBounds() const override;

private:
    void Update() override;
    bool Show(const std::shared_ptr<SpriteSheetAnimation>& animation, int frame, const char* why);

    std::shared_ptr<SpriteSheetAnimationSet> set_;
    std::shared_ptr<SpriteSheetAnimation> current_;
    int frame_ = 0;         // frame shown
    double elapsed_ = 0;    // game seconds on the frame shown
    bool playing_ = false;  // frames move on with game time
};

}  // namespace eng
