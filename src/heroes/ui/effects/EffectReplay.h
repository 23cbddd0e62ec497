// Playing a dialog's one-shot effect again from its start.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle::effect_replay {

/// Plays the particle system on `effect` from its start; without one, a fresh activation replays what the object
/// holds. Nothing for null.
void Replay(eng::SceneObject* effect);

}  // namespace wendle::effect_replay
