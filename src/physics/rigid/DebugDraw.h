// DebugDraw: the drawing operations the world's debug view calls.
#pragma once

#include <cstdint>

#include "foundation/math/XForm2d.h"

namespace wendle::FixPhy {

/// A colour of the debug view (red, green, blue from 0 to 1).
struct DebugColor {
    float r = 0;  ///< red
    float g = 0;  ///< green
    float b = 0;  ///< blue
};

/// Receives the world's shapes and joints as lines and polygons; the flags pick what is drawn.
class DebugDraw {
public:
    /// What DrawDebugData draws.
    enum DrawFlags : uint32_t {
        ShapeBit = 1,          ///< fixtures
        JointBit = 2,          ///< joint connections
        CoreShapeBit = 4,      ///< unused here
        AabbBit = 8,           ///< the fixtures' broad-phase boxes
        ObbBit = 16,           ///< unused here
        PairBit = 32,          ///< unused here
        CenterOfMassBit = 64,  ///< the bodies' frames at their centres of mass
        ControllerBit = 128,   ///< the controllers
    };

    virtual ~DebugDraw() = default;
    virtual void DrawPolygon(const Vector2d* vertices, int32_t vertexCount, const DebugColor& color) = 0;
    virtual void DrawSolidPolygon(const Vector2d* vertices, int32_t vertexCount, const DebugColor& color) = 0;
    virtual void DrawCircle(const Vector2d& center, int64_t radius, const DebugColor& color) = 0;
    virtual void DrawSolidCircle(const Vector2d& center, int64_t radius, const Vector2d& axis,
                                 const DebugColor& color) = 0;
    virtual void DrawSegment(const Vector2d& p1, const Vector2d& p2, const DebugColor& color) = 0;
    virtual void DrawXForm(const XForm2d& xf) = 0;

    /// The flag bits in use.
    [[nodiscard]] uint32_t Flags() const { return flags_; }
    /// Replaces the flag bits.
    void SetFlags(uint32_t flags) { flags_ = flags; }
    /// Adds flag bits.
    void AppendFlags(uint32_t flags) { flags_ |= flags; }
    /// Removes flag bits.
    void ClearFlags(uint32_t flags) { flags_ &= ~flags; }

private:
    uint32_t flags_ = 0;
};

}  // namespace wendle::FixPhy
