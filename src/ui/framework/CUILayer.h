// The layer a dialog stacks by: a band and a weight inside the band, with its seven named values.
#pragma once

#include <cstdint>
#include <string>

namespace wendle {

/// A dialog's place in the stacks: `layer` is the band, `weight` the position inside it. Two
/// layers of one band are equal when their weights are equal or of different parity, and only
/// weights of the same parity are ordered, so `MAIN_WINDOW` equals both `MAIN_FACE` and
/// `DIALOGUE_WINDOW` while `MAIN_FACE` is lower than `DIALOGUE_WINDOW`. That equality is not
/// transitive, which is why every layer hashes to 0 and a layer is never a hash key.
class CUILayer {
public:
    constexpr CUILayer(int16_t l, int16_t w) : layer(l), weight(w) {}

    int16_t layer;   ///< the band
    int16_t weight;  ///< the position inside the band; non-negative in the named values

    static const CUILayer FREE_UI;          ///< -1:0, never stacked, never purged
    static const CUILayer MESSAGE_BOX;      ///< 0:0, a free band of pop-ups the back key reaches
    static const CUILayer MAIN_FACE;        ///< 1:0, the hall's main screen
    static const CUILayer MAIN_WINDOW;      ///< 1:1, hides the main face and every band-1 dialog
    static const CUILayer DIALOGUE_WINDOW;  ///< 1:2, opens over the main face and leaves it visible
    static const CUILayer SUB_WINDOW;       ///< 2:0
    static const CUILayer SUB_CO_WINDOW;    ///< 2:2

    /// Below band 1: `FREE_UI` and `MESSAGE_BOX`.
    [[nodiscard]] constexpr bool isFree() const { return layer < 1; }
    /// Band 0 or higher: every band but `FREE_UI`.
    [[nodiscard]] constexpr bool isPopWindow() const { return layer >= 0; }
    /// Equal to `MESSAGE_BOX`.
    [[nodiscard]] bool isDialogue() const;

    friend constexpr bool operator==(const CUILayer& a, const CUILayer& b) {
        return a.layer == b.layer && (a.weight == b.weight || ((a.weight + b.weight) & 1) != 0);
    }
    friend constexpr bool operator!=(const CUILayer& a, const CUILayer& b) { return !(a == b); }
    friend constexpr bool operator<(const CUILayer& a, const CUILayer& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        return ((a.weight + b.weight) & 1) == 0 && a.weight < b.weight;
    }
    friend constexpr bool operator>(const CUILayer& a, const CUILayer& b) { return b < a; }
    friend constexpr bool operator<=(const CUILayer& a, const CUILayer& b) { return a < b || a == b; }
    friend constexpr bool operator>=(const CUILayer& a, const CUILayer& b) { return a > b || a == b; }

    /// False for a missing layer, else `==`.
    [[nodiscard]] bool Equals(const CUILayer* other) const { return other && *this == *other; }
    /// 0 for every layer: the equality is not transitive.
    [[nodiscard]] static constexpr int32_t GetHashCode() { return 0; }
    /// "layer:weight".
    [[nodiscard]] std::string ToString() const;

    /// The comparisons with a layer that may be missing: a missing one is never equal nor
    /// ordered.
    [[nodiscard]] static bool Equal(const CUILayer* a, const CUILayer* b) { return a && b && *a == *b; }
    [[nodiscard]] static bool Less(const CUILayer* a, const CUILayer* b) { return a && b && *a < *b; }
    [[nodiscard]] static bool Greater(const CUILayer* a, const CUILayer* b) { return a && b && *a > *b; }
    [[nodiscard]] static bool LessEqual(const CUILayer* a, const CUILayer* b) { return a && b && *a <= *b; }
    [[nodiscard]] static bool GreaterEqual(const CUILayer* a, const CUILayer* b) { return a && b && *a >= *b; }
};

inline constexpr CUILayer CUILayer::FREE_UI{-1, 0};
inline constexpr CUILayer CUILayer::MESSAGE_BOX{0, 0};
inline constexpr CUILayer CUILayer::MAIN_FACE{1, 0};
inline constexpr CUILayer CUILayer::MAIN_WINDOW{1, 1};
inline constexpr CUILayer CUILayer::DIALOGUE_WINDOW{1, 2};
inline constexpr CUILayer CUILayer::SUB_WINDOW{2, 0};
inline constexpr CUILayer CUILayer::SUB_CO_WINDOW{2, 2};

}  // namespace wendle
