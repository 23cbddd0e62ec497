// Playing a single sprite's tween chain on its position, scale, opacity and colour.
#include "ecs/presentation/SpriteTweenSystem.h"

#include <algorithm>

#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

// Advances each enabled entity through its chain of tween elements. An update moves the element's
// clock, turns it into a blend factor from 0 to 1, and mixes the look captured at the element's
// start with its target. The result goes straight into the position, scale, alpha and colour
// components that the entity has. Progress is kept in a local copy of the status, so it lasts only
// because the copy is set back at the end. Reaching either end of an element decides whether the
// chain steps on, restarts, turns round or stops.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void SpriteTweenSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<PerformerType, SpriteCreated, SpriteTweenReq, SpriteTweenStatus>());
}

void SpriteTweenSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    const float dt = DeltaTime();
    const std::vector<eng::ecs::Entity> entities = query_->ToEntityArray();
    for (eng::ecs::Entity e : entities) {
        SpriteTweenStatus status = em.GetComponent<SpriteTweenStatus>(e);
        const auto requests = em.ReadList<SpriteTweenReq>(e);
        if (!status.enable) {
            continue;
        }
        if (status.index < 0 || static_cast<size_t>(status.index) >= requests.size()) {
            status.enable = false;  // a chain whose element is gone ends
            em.SetComponent(e, status);
            continue;
        }
        // A component the entity lacks yields a null pointer, and the style tests below then skip
        // that channel even when the element asks for it.
        Position* position = em.HasComponent<Position>(e) ? &em.WriteComponent<Position>(e) : nullptr;
        Scale* scale = em.HasComponent<Scale>(e) ? &em.WriteComponent<Scale>(e) : nullptr;
        UserDefAlpha* alpha = em.HasComponent<UserDefAlpha>(e) ? &em.WriteComponent<UserDefAlpha>(e) : nullptr;
        UserDefColor* color = em.HasComponent<UserDefColor>(e) ? &em.WriteComponent<UserDefColor>(e) : nullptr;
        // The start look is captured once per element, before anything is blended, so an element
        // begins where the previous one left the sprite. Missing components get neutral values
        // such as scale 1 and alpha 1.
        if (!status.saveInitStatus) {
            SpriteAppearance& init = status.initStatus;
            init.scale = scale ? scale->scale : eng::Vector2{1, 1};
            init.position = position ? position->position : eng::Vector2{};
            init.angle = em.HasComponent<Rotate>(e) ? em.GetComponent<Rotate>(e).angle : 0;
            init.alpha = alpha ? alpha->alpha : 1.0f;
            init.color = color ? color->color : eng::Color{};
            status.saveInitStatus = true;
        }
        const SpriteTweenReq& r = requests[static_cast<size_t>(status.index)];
        // The symbol is the direction of time. With a duration of 2 and a time of 0.5, a step of
        // 0.1 gives 0.6 and t = 0.3 forwards, or 0.4 and t = 0.2 backwards.
        status.time += dt * static_cast<float>(status.symbol);
        // An element of no duration is at its end at once (0/0 would not be a number).
        const float t = r.duration > 0 ? std::max(std::min(status.time / r.duration, 1.0f), 0.0f) : 1.0f;
        const SpriteAppearance& from = status.initStatus;
        if ((r.style & TweenStyle::Position) && position) {
            position->position = {Lerp(from.position.x, r.to.position.x, t), Lerp(from.position.y, r.to.position.y, t)};
        }
        if ((r.style & TweenStyle::Scale) && scale) {
            scale->scale = {Lerp(from.scale.x, r.to.scale.x, t), Lerp(from.scale.y, r.to.scale.y, t)};
        }
        if ((r.style & TweenStyle::Alpha) && alpha) {
            alpha->alpha = Lerp(from.alpha, r.to.alpha, t);
        }
        if ((r.style & TweenStyle::Color) && color) {
            color->color = {Lerp(from.color.r, r.to.color.r, t), Lerp(from.color.g, r.to.color.g, t),
                            Lerp(from.color.b, r.to.color.b, t), Lerp(from.color.a, r.to.color.a, t)};
        }
        // The Angle bit is carried but not applied.
        if (t == 1.0f || t == 0.0f) {
            // The exact comparison with 0 and 1 works because the clamp returns those bounds
            // themselves.
            switch (r.loop) {
                case TweenLoop::Once:
                    // With a total of 3, indices 0 and 1 step on and index 2 disables the chain.
                    // Clearing saveInitStatus makes the next update capture a new start look.
                    if (status.index < status.total - 1) {
                        ++status.index;
                        status.symbol = 1;
                        status.saveInitStatus = false;
                    } else {
                        status.enable = false;
                    }
                    status.time = 0;
                    break;
                case TweenLoop::LoopRestart:
                    // The captured look is kept, so the same element plays again from its original
                    // start, and the index does not move on.
                    status.time = 0;
                    break;
                case TweenLoop::LoopYoyo:
                    // Time is not reset here: it runs back from where it stands, and the direction
                    // flips again once t reaches 0.
                    status.symbol = t == 1.0f ? -1 : 1;
                    break;
            }
        }
        em.SetComponent(e, status);
    }
}

}  // namespace wendle
