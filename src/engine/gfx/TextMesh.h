// A text drawn in the world (labels over the map). Headless it keeps what it would draw.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {

/// Where the text stands around its object's position.
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// How the lines of a text line up with each other.
enum class TextAlignment : int {
    Left = 0,
    Center = 1,
    Right = 2,
};

/// The text, its colour, size and placement; the object's renderer draws it.
class TextMesh final : public Component {
public:
    std::string text;                               ///< the text drawn
    Color color{1, 1, 1, 1};                        ///< its colour
    int fontSize = 0;                               ///< font size (0: the font's own)
    TextAnchor anchor = TextAnchor::UpperLeft;      ///< placement around the position
    TextAlignment alignment = TextAlignment::Left;  ///< line alignment
};

}  // namespace eng
