// Small widget steps the festival screens share: greying a widget's tree.
#pragma once

namespace eng {
class Component;
}  // namespace eng

namespace wendle::festival {

/// Greys (or restores) the graphics of `c`'s object and below; a grey switch is added on first use.
void SetGray(eng::Component* c, bool gray);

}  // namespace wendle::festival
