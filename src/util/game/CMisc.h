// Small tools: ground-plane directions packed into 16 bits, UI containment through the UI camera,
// path separators, position texts, face and mouth texture cells and an MD5 text digest.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class RectTransform;
}

namespace wendle {

/// Static tools. A move datum packs a horizontal direction into 16 bits of an int: bits 0-7 are
/// (int)(x x 100) and bits 8-15 (int)(z x 100), each cut to its low byte; read back as signed bytes.
class CMisc {
public:
    static constexpr int NumRelativeUnit = 100000;       ///< unit of relative numbers
    static constexpr int NumRelativeCut = 1000;          ///< their cut
    static constexpr char DirectorySeparatorChar = '/';  ///< the platform's path separator

    /// Ground-plane distance; y is ignored.
    [[nodiscard]] static float Get2DDistance(eng::Vector3 v1, eng::Vector3 v2);
    /// Directions within about 1.1 degrees (dot product at least 0.9998); a zero direction is
    /// close only to another zero direction.
    [[nodiscard]] static bool IsDirectionClose(float x1, float z1, float x2, float z2);
    /// `forward.x` and `forward.z` packed as a move datum.
    [[nodiscard]] static int MakeMoveData(eng::Vector3 forward);
    /// The unit direction of a move datum (zero for a datum of no direction).
    [[nodiscard]] static eng::Vector3 ParseMoveData(int moveData);
    /// (fx, 0, fz) made unit length when either magnitude exceeds 0.001 and the length 1e-5;
    /// else the zero vector.
    [[nodiscard]] static eng::Vector3 ParseMoveData(float fx, float fz);
    /// Exchanges the two values.
    template <class T>
    static void Swap(T& t1, T& t2) {
        std::swap(t1, t2);
    }

    /// True when the screen point of `vet3` lies strictly within half the rectangle's width and
    /// height of the screen point of the rectangle's position, both through the UI camera
    /// (UiCameraSlot); false without a UI camera. (sic) "Postion".
    [[nodiscard]] static bool CheckContainsPostion(eng::Vector3 vet3, eng::RectTransform* rectTrans);

    /// `dir` with the separator appended unless it already ends with it; "" stays "".
    [[nodiscard]] static std::string AppendDirectorySeparatorChar(std::string_view dir);
    /// Every "/" as the platform's separator.
    [[nodiscard]] static std::string ReplaceDirectorySeparatorChar(std::string_view path);
    /// "(x, y, z)" without the brackets, split at ",", the first three parts as numbers; a text
    /// with fewer parts or a part that is no number gives the zero vector with an error line.
    [[nodiscard]] static eng::Vector3 GetVector3ByParseString(std::string_view pos);
    /// Exactly three comma-separated numbers (each trimmed); on any failure x, y and z are 0 and
    /// the result false.
    static bool TryParsePosition(std::string_view text, float& x, float& y, float& z);
    /// "{0:N2}, {1:N2}, {2:N2}" of x, y, z: two decimals with group separators, so a coordinate of
    /// 1000 or more does not read back through TryParsePosition.
    [[nodiscard]] static std::string PositionToStr(eng::Vector3 vec);
    /// Texture offset of face cell 0..4 (two columns of 256 and rows of 136 pixels on 512); (0, 0)
    /// for other cells.
    [[nodiscard]] static eng::Vector2 CalcFaceUV(int index);
    /// Texture offset of mouth cell 0..4 (columns of 103 pixels on 512); (0, 0) for other cells.
    [[nodiscard]] static eng::Vector2 CalcMouthUV(int index);
    /// MD5 of the bytes as 32 lower-case hexadecimal digits.
    [[nodiscard]] static std::string ComputeMD5(std::span<const uint8_t> buffer);
};

}  // namespace wendle
