// The pictures and name of a catalogue hero cell, shared by the hero book and the pool information.
#pragma once

#include <memory>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;

class CatalogueHeroPaint {
public:
    CatalogueHeroPaint() = delete;

    /// The quality frame "yxjt_{quality}" (a negative quality as 0), the small portrait, the type icon (its image
    /// hidden when the hero has none) and the plain name; pictures at alpha 1 without native size.
    static void Paint(HeroData& hero, eng::Image* frame, eng::Image* portrait, eng::Image* typeIcon, eng::Text* name);
};

}  // namespace wendle
