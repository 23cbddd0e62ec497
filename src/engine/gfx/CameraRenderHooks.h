// The after-camera hook of the render phase, and the screen-pixel lines its callbacks draw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

class Camera;

/// One line drawn in screen pixels (x from the screen's left, y from its bottom) after a camera
/// has rendered, in the colour it was drawn with.
struct ScreenLine {
    Vector2 from;
    Vector2 to;
    Color color = Color::White();
};

/// After the renderers' pass of each frame, calls every after-camera callback once per enabled
/// camera, cameras in draw order (depth, then enabling order), callbacks in the order they were
/// added. Headless nothing is drawn: the lines the callbacks draw are kept as this frame's draw
/// list, which the frame snapshot shows until the next pass.
class CameraRenderHooks final : public Service, private SubscriptionSource {
public:
    using Hook = std::function<void(Camera&)>;

    explicit CameraRenderHooks(Engine& engine);
    ~CameraRenderHooks() override;

    /// The current engine's hooks, made on first use; null without an engine.
    [[nodiscard]] static CameraRenderHooks* Current();
    /// The current engine's hooks if they exist (never makes them).
    [[nodiscard]] static CameraRenderHooks* Existing();

    /// Calls `hook` after each camera has rendered, from the next pass on, until the handle goes.
    [[nodiscard]] Subscription AddAfterCamera(Hook hook);
    /// Adds a line in screen pixels to this frame's draw list (meant for the callbacks); a line already on it (same
    /// ends and colour, as when drawn after each of two cameras) is listed once.
    void Line(Vector2 from, Vector2 to, Color color);
    /// The lines of the last pass (and of callbacks since), in drawing order.
    [[nodiscard]] const std::vector<ScreenLine>& Lines() const { return lines_; }

    /// The pass (the frame's render hook calls it; tests may call it between frames).
    void Render();

private:
    void Unsubscribe(uint64_t id) override;
    [[nodiscard]] bool Subscribed(uint64_t id) const override;

    struct Entry {
        uint64_t id;
        Hook hook;
    };
    Engine& engine_;
    std::shared_ptr<SubscriptionLink> link_;
    std::vector<Entry> hooks_;      // in adding order; a removal during a pass leaves an empty hook
    std::vector<Camera*> cameras_;  // reused by each pass
    std::vector<ScreenLine> lines_;
    uint64_t nextId_ = 0;
    bool inPass_ = false;
    Subscription frameHook_;
};

}  // namespace eng
