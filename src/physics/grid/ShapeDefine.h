// The authored shape definitions: IShapeDefine, one record per shape kind, and ShapeDefine,
// which holds a kind and that kind's record and reads and writes them as JSON.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ResultFwd.h"
#include "foundation/datatype/SerializableMeta.h"
#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector2d.h"
#include "physics/grid/PolygonEdgeInfo.h"
#include "physics/grid/ShapeType.h"

namespace wendle {

/// A kind's definition record: the sizes a collider's owner reads back (raw fixed values).
class IShapeDefine : public MetaValue {
public:
    /// Radius of the shape's extent.
    [[nodiscard]] virtual int64_t ShapeRadius() = 0;
    /// Full width.
    [[nodiscard]] virtual int64_t ShapeWidth() = 0;
    /// Full height.
    [[nodiscard]] virtual int64_t ShapeHeight() = 0;
};

/// A rectangle of full width and height `Size`.
class ShapeRectDefine final : public IShapeDefine {
public:
    Vector2d Size{FixedMath::One, FixedMath::One};  ///< full width and height

    [[nodiscard]] int64_t ShapeRadius() override { return FixedMath::Max(Size.x, Size.y) / 2; }
    [[nodiscard]] int64_t ShapeWidth() override { return Size.x; }
    [[nodiscard]] int64_t ShapeHeight() override { return Size.y; }
    void WriteJson(eng::json::JsonTree::Value& out, eng::json::JsonTree::Allocator& alloc) const override;
    void ReadJson(const eng::json::JsonTree::Value& in) override;
};

/// A disc.
class ShapeCircleDefine final : public IShapeDefine {
public:
    int64_t Radius = FixedMath::Half;  ///< radius

    [[nodiscard]] int64_t ShapeRadius() override { return Radius; }
    [[nodiscard]] int64_t ShapeWidth() override { return wrapping::Mul(Radius, int64_t{2}); }
    [[nodiscard]] int64_t ShapeHeight() override { return wrapping::Mul(Radius, int64_t{2}); }
    void WriteJson(eng::json::JsonTree::Value& out, eng::json::JsonTree::Allocator& alloc) const override;
    void ReadJson(const eng::json::JsonTree::Value& in) override;
};

/// A ring: its middle line's radius and half its width. The sizes report the middle line.
class ShapeAnnulusDefine final : public IShapeDefine {
public:
    int64_t Radius = FixedMath::Half;  ///< radius of the middle line
    int64_t HalfExt = 50'000;          ///< half the ring's width
    bool ExtNoScale = false;           ///< the width does not scale with the collider

    [[nodiscard]] int64_t ShapeRadius() override { return Radius; }
    [[nodiscard]] int64_t ShapeWidth() override { return wrapping::Mul(Radius, int64_t{2}); }
    [[nodiscard]] int64_t ShapeHeight() override { return wrapping::Mul(Radius, int64_t{2}); }
    void WriteJson(eng::json::JsonTree::Value& out, eng::json::JsonTree::Allocator& alloc) const override;
    void ReadJson(const eng::json::JsonTree::Value& in) override;
};

/// A convex polygon by its corners (counter-clockwise, relative to the reference point). Its
/// radius and edges are worked out on first use while `Radius` is negative. Polygon shapes
/// built from this record keep a pointer to it, so it must outlive them.
class ShapePolygonDefine final : public IShapeDefine {
public:
    std::vector<Vector2d> Points;        ///< the corners in order
    std::vector<PolygonEdgeInfo> Edges;  ///< one per corner: the edge to the next corner
    int64_t Radius = -1;                 ///< largest corner distance; negative until computed

    /// Radius and Edges from Points (an empty list gives radius 0 and no edges).
    void CalcEdgeRadius();
    /// CalcEdgeRadius while Radius is negative.
    void CalcEdgeRadiusIfNeeded() {
        if (Radius < 0) {
            CalcEdgeRadius();
        }
    }
    [[nodiscard]] int64_t ShapeRadius() override {
        CalcEdgeRadiusIfNeeded();
        return Radius;
    }
    [[nodiscard]] int64_t ShapeWidth() override {
        CalcEdgeRadiusIfNeeded();
        return wrapping::Mul(Radius, int64_t{2});
    }
    [[nodiscard]] int64_t ShapeHeight() override {
        CalcEdgeRadiusIfNeeded();
        return wrapping::Mul(Radius, int64_t{2});
    }
    void WriteJson(eng::json::JsonTree::Value& out, eng::json::JsonTree::Allocator& alloc) const override;
    void ReadJson(const eng::json::JsonTree::Value& in) override;
};

/// A circular sector: radius and full opening angle.
class ShapeSectorDefine final : public IShapeDefine {
public:
    int64_t Radius = FixedMath::Half;  ///< radius
    int64_t Rad = FixedMath::Pi;       ///< full opening angle (micro-radians)

    [[nodiscard]] int64_t ShapeRadius() override { return Radius; }
    [[nodiscard]] int64_t ShapeWidth() override { return wrapping::Mul(Radius, int64_t{2}); }
    [[nodiscard]] int64_t ShapeHeight() override { return wrapping::Mul(Radius, int64_t{2}); }
    void WriteJson(eng::json::JsonTree::Value& out, eng::json::JsonTree::Allocator& alloc) const override;
    void ReadJson(const eng::json::JsonTree::Value& in) override;
};

/// A point: no extent.
class ShapePointDefine final : public IShapeDefine {
public:
    [[nodiscard]] int64_t ShapeRadius() override { return 0; }
    [[nodiscard]] int64_t ShapeWidth() override { return 0; }
    [[nodiscard]] int64_t ShapeHeight() override { return 0; }
    void WriteJson(eng::json::JsonTree::Value& out, eng::json::JsonTree::Allocator& alloc) const override;
    void ReadJson(const eng::json::JsonTree::Value& in) override;
};

/// A band along a circular arc: the middle line's radius, half the band's width and the full
/// opening angle. The sizes report the outer radius.
class ShapeArcDefine final : public IShapeDefine {
public:
    int64_t Radius = FixedMath::Half;  ///< radius of the middle line
    int64_t HalfExt = 0;               ///< half the band's width
    bool ExtNoScale = false;           ///< the width does not scale with the collider
    int64_t Rad = FixedMath::Pi;       ///< full opening angle (micro-radians)

    [[nodiscard]] int64_t ShapeRadius() override { return wrapping::Add(Radius, HalfExt); }
    [[nodiscard]] int64_t ShapeWidth() override { return wrapping::Mul(wrapping::Add(Radius, HalfExt), int64_t{2}); }
    [[nodiscard]] int64_t ShapeHeight() override { return wrapping::Mul(wrapping::Add(Radius, HalfExt), int64_t{2}); }
    void WriteJson(eng::json::JsonTree::Value& out, eng::json::JsonTree::Allocator& alloc) const override;
    void ReadJson(const eng::json::JsonTree::Value& in) override;
};

/// An authored shape: the kind in `Type` and that kind's record in `Meta` (none for a value
/// outside the seven kinds). Stored as JSON {"Type": kind, "_v": the record's JSON text,
/// "OnlyTestCenter": flag}.
class ShapeDefine : public SerializableEnumMetaT<ShapeType> {
public:
    bool OnlyTestCenter = false;  ///< tests treat shapes made from it as their reference point alone

    /// The record class of a kind; null outside the seven kinds.
    [[nodiscard]] TypeFactory::Type GetMetaType(ShapeType type) const override;

    /// Switches to `type` (a new default record unless the kind is the current one and has a record).
    void SetShapeType(ShapeType type) { SetType(static_cast<int32_t>(type)); }
    /// The record, or null.
    [[nodiscard]] IShapeDefine* Define() const { return dynamic_cast<IShapeDefine*>(Meta.get()); }

    /// The stored JSON form.
    [[nodiscard]] std::string ToJsonText();
    /// Reads the stored JSON form. Text that is not a JSON object is refused. A kind that does
    /// not read stays `Rect`; a record that does not read becomes the kind's default record
    /// (both logged).
    [[nodiscard]] static eng::Result<ShapeDefine> Parse(std::string_view json);

    void WriteJson(eng::json::JsonTree::Value& out, eng::json::JsonTree::Allocator& alloc);
    /// Reads the members `in` names and rebuilds the record from `_v`.
    void ReadJson(const eng::json::JsonTree::Value& in);
};

}  // namespace wendle
