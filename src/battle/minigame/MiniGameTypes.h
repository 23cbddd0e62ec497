// The layout types of the mini game's components.
#pragma once

namespace eng {
class UiTypeTable;
}

namespace wendle {

/// Declares the mini game's components and their fields to layouts, so the map, hero, bullet and enemy
/// templates set them; the managers ship it.
class MiniGameTypes {
public:
    static void Register(eng::UiTypeTable& table);
};

}  // namespace wendle
