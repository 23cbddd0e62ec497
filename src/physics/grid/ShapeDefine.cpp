// The shape definition records' JSON members, the polygon's edges and radius, and ShapeDefine's
// kind-to-record map and stored form.
#include "physics/grid/ShapeDefine.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"

namespace wendle {

using eng::json::JsonTree;
using eng::json::ReadField;
using eng::json::WriteField;

namespace {

// Turns the shape definition records into JSON and back, and works out a polygon's edge data.
// ShapeDefine stores its kind as a number and its record as JSON text inside the string member _v,
// so reading takes two steps: the kind and the text first, then the record built from them. A
// member of the wrong form is logged and reading goes on; Parse refuses input just when the text
// is not JSON or its root is not an object.
void WriteVec(JsonTree::Value& obj, std::string_view name, const Vector2d& v, JsonTree::Allocator& a) {
    JsonTree::Value node;
    node.SetObject();
    WriteField(node, "x", v.x, a);
    WriteField(node, "y", v.y, a);
    // The key's characters are copied into the allocator, so name need not outlive the call.
    // AddMember then moves key and node into obj and leaves both null.
    JsonTree::Value key(name.data(), static_cast<rapidjson::SizeType>(name.size()), a);
    obj.AddMember(key, node, a);
}

// (x, y) from an object {"x": raw, "y": raw}; false (v unchanged) for any other shape.
bool ReadVecValue(const JsonTree::Value& node, Vector2d& v) {
    if (!node.IsObject()) {
        return false;
    }
    // Reads into a copy, so a bad y cannot leave v with a new x beside its old y.
    Vector2d r = v;
    if (!ReadField(node, "x", r.x) || !ReadField(node, "y", r.y)) {
        return false;
    }
    v = r;
    return true;
}

void Warn(std::string_view record, std::string_view member) {
    eng::Logger::Write(eng::LogType::Warning,
                       std::string(record) + "." + std::string(member) + " has an unexpected form; default kept");
}

// Reads one member and turns a failure into a warning, so a bad member does not stop the ones
// after it from being read.
template <class T>
void ReadOr(const JsonTree::Value& in, std::string_view record, std::string_view name, T& field) {
    if (!ReadField(in, name, field)) {
        Warn(record, name);
    }
}

// A missing member leaves v as it is without a warning; one that is present but malformed is
// logged, and v is kept then too.
void ReadVecOr(const JsonTree::Value& in, std::string_view record, std::string_view name, Vector2d& v) {
    if (!in.IsObject()) {
        return;
    }
    // StringRef points at name's characters without copying them, which is enough for a key that
    // lives just for this lookup.
    auto it = in.FindMember(JsonTree::Value(rapidjson::StringRef(name.data(), name.size())));
    if (it != in.MemberEnd() && !ReadVecValue(it->value, v)) {
        Warn(record, name);
    }
}

}  // namespace

// ---- records ----

void ShapeRectDefine::WriteJson(JsonTree::Value& out, JsonTree::Allocator& alloc) const {
    out.SetObject();
    WriteVec(out, "Size", Size, alloc);
}
void ShapeRectDefine::ReadJson(const JsonTree::Value& in) { ReadVecOr(in, "ShapeRectDefine", "Size", Size); }

void ShapeCircleDefine::WriteJson(JsonTree::Value& out, JsonTree::Allocator& alloc) const {
    out.SetObject();
    WriteField(out, "Radius", Radius, alloc);
}
void ShapeCircleDefine::ReadJson(const JsonTree::Value& in) { ReadOr(in, "ShapeCircleDefine", "Radius", Radius); }

void ShapeAnnulusDefine::WriteJson(JsonTree::Value& out, JsonTree::Allocator& alloc) const {
    out.SetObject();
    WriteField(out, "Radius", Radius, alloc);
    WriteField(out, "HalfExt", HalfExt, alloc);
    WriteField(out, "ExtNoScale", ExtNoScale, alloc);
}
void ShapeAnnulusDefine::ReadJson(const JsonTree::Value& in) {
    ReadOr(in, "ShapeAnnulusDefine", "Radius", Radius);
    ReadOr(in, "ShapeAnnulusDefine", "HalfExt", HalfExt);
    ReadOr(in, "ShapeAnnulusDefine", "ExtNoScale", ExtNoScale);
}

void ShapePolygonDefine::WriteJson(JsonTree::Value& out, JsonTree::Allocator& alloc) const {
    out.SetObject();
    JsonTree::Value points;
    points.SetArray();
    for (const Vector2d& p : Points) {
        JsonTree::Value node;
        node.SetObject();
        WriteField(node, "x", p.x, alloc);
        WriteField(node, "y", p.y, alloc);
        // PushBack moves node into the array and leaves it null, so each corner needs a fresh
        // node.
        points.PushBack(node, alloc);
    }
    out.AddMember("Points", points, alloc);
    JsonTree::Value edges;
    edges.SetArray();
    for (const PolygonEdgeInfo& e : Edges) {
        JsonTree::Value node;
        node.SetObject();
        WriteVec(node, "Normal", e.Normal, alloc);
        WriteField(node, "ProjMin", e.ProjMin, alloc);
        WriteField(node, "ProjMax", e.ProjMax, alloc);
        edges.PushBack(node, alloc);
    }
    out.AddMember("Edges", edges, alloc);
    // Written as it stands: a negative Radius, meaning not yet computed, survives the round trip,
    // and the edges are then worked out on first use after loading.
    WriteField(out, "Radius", Radius, alloc);
}

// Points and Edges are each replaced whole or not at all. Neither is recomputed here: a Radius of
// 0 or more makes CalcEdgeRadiusIfNeeded trust the stored Edges, so hand-edited Points need a
// negative Radius as well.
void ShapePolygonDefine::ReadJson(const JsonTree::Value& in) {
    if (!in.IsObject()) {
        return;
    }
    if (auto it = in.FindMember("Points"); it != in.MemberEnd()) {
        // Collected aside, so that one malformed corner drops the new list and the current Points
        // stay whole.
        std::vector<Vector2d> points;
        bool ok = it->value.IsArray();
        if (ok) {
            for (const auto& node : it->value.GetArray()) {
                Vector2d p;
                if (!ReadVecValue(node, p)) {
                    ok = false;
                    break;
                }
                points.push_back(p);
            }
        }
        if (ok) {
            Points = std::move(points);
        } else {
            Warn("ShapePolygonDefine", "Points");
        }
    }
    if (auto it = in.FindMember("Edges"); it != in.MemberEnd()) {
        // Same scheme as for Points: a single bad edge rejects the list, since an edge is matched
        // to its corner by index and a gap would shift the rest.
        std::vector<PolygonEdgeInfo> edges;
        bool ok = it->value.IsArray();
        if (ok) {
            for (const auto& node : it->value.GetArray()) {
                PolygonEdgeInfo e;
                auto n = node.IsObject() ? node.FindMember("Normal") : node.MemberEnd();
                if (!node.IsObject() || n == node.MemberEnd() || !ReadVecValue(n->value, e.Normal) ||
                    !ReadField(node, "ProjMin", e.ProjMin) || !ReadField(node, "ProjMax", e.ProjMax)) {
                    ok = false;
                    break;
                }
                edges.push_back(e);
            }
        }
        if (ok) {
            Edges = std::move(edges);
        } else {
            Warn("ShapePolygonDefine", "Edges");
        }
    }
    ReadOr(in, "ShapePolygonDefine", "Radius", Radius);
}

// Rebuilds Radius and Edges from scratch, comparing every corner with every edge, so the cost
// grows with the square of the corner count. Call it again after changing Points, because
// CalcEdgeRadiusIfNeeded does nothing once Radius is 0 or more.
void ShapePolygonDefine::CalcEdgeRadius() {
    Radius = 0;
    const size_t n = Points.size();
    Edges.assign(n, PolygonEdgeInfo{});
    for (size_t i = 0; i < n; ++i) {
        Radius = FixedMath::Max(Radius, Points[i].Magnitude());
        // The modulo joins the last corner to the first and closes the outline.
        const Vector2d d = Points[(i + 1) % n] - Points[i];
        PolygonEdgeInfo& e = Edges[i];
        // Turns the edge a quarter turn clockwise, which points outward for counter-clockwise
        // corners. In the square (1, 1), (-1, 1), (-1, -1), (1, -1), the first edge is (-2, 0) and
        // its normal (0, 1).
        e.Normal = Vector2d(d.y, wrapping::Neg(d.x)).Normalized();
        // The range starts inverted so that the first projection replaces both ends. For that
        // square's first edge the corners project to 1, 1, -1 and -1, giving ProjMin -1 and
        // ProjMax 1.
        e.ProjMin = std::numeric_limits<int64_t>::max();
        e.ProjMax = std::numeric_limits<int64_t>::min();
        for (const Vector2d& p : Points) {
            const int64_t proj = Vector2d::Dot(p, e.Normal);
            e.ProjMin = FixedMath::Min(e.ProjMin, proj);
            e.ProjMax = FixedMath::Max(e.ProjMax, proj);
        }
    }
}

void ShapeSectorDefine::WriteJson(JsonTree::Value& out, JsonTree::Allocator& alloc) const {
    out.SetObject();
    WriteField(out, "Radius", Radius, alloc);
    WriteField(out, "Rad", Rad, alloc);
}
void ShapeSectorDefine::ReadJson(const JsonTree::Value& in) {
    ReadOr(in, "ShapeSectorDefine", "Radius", Radius);
    ReadOr(in, "ShapeSectorDefine", "Rad", Rad);
}

// An empty object still makes a point's record valid JSON, like that of the other kinds.
void ShapePointDefine::WriteJson(JsonTree::Value& out, JsonTree::Allocator&) const { out.SetObject(); }
void ShapePointDefine::ReadJson(const JsonTree::Value&) {}

void ShapeArcDefine::WriteJson(JsonTree::Value& out, JsonTree::Allocator& alloc) const {
    out.SetObject();
    WriteField(out, "Radius", Radius, alloc);
    WriteField(out, "HalfExt", HalfExt, alloc);
    WriteField(out, "ExtNoScale", ExtNoScale, alloc);
    WriteField(out, "Rad", Rad, alloc);
}
void ShapeArcDefine::ReadJson(const JsonTree::Value& in) {
    ReadOr(in, "ShapeArcDefine", "Radius", Radius);
    ReadOr(in, "ShapeArcDefine", "HalfExt", HalfExt);
    ReadOr(in, "ShapeArcDefine", "ExtNoScale", ExtNoScale);
    ReadOr(in, "ShapeArcDefine", "Rad", Rad);
}

// ---- ShapeDefine ----

TypeFactory::Type ShapeDefine::GetMetaType(ShapeType type) const {
    // Registering again returns the class's existing record, so this is also the first filing.
    switch (type) {
        case ShapeType::Rect:
            return &TypeFactory::Register<ShapeRectDefine, MetaValue>();
        case ShapeType::Circle:
            return &TypeFactory::Register<ShapeCircleDefine, MetaValue>();
        case ShapeType::Annulus:
            return &TypeFactory::Register<ShapeAnnulusDefine, MetaValue>();
        case ShapeType::Polygon:
            return &TypeFactory::Register<ShapePolygonDefine, MetaValue>();
        case ShapeType::Sector:
            return &TypeFactory::Register<ShapeSectorDefine, MetaValue>();
        case ShapeType::Point:
            return &TypeFactory::Register<ShapePointDefine, MetaValue>();
        case ShapeType::Arc:
            return &TypeFactory::Register<ShapeArcDefine, MetaValue>();
        case ShapeType::Count:
            break;
    }
    // Reached for Count and also for a number outside the enum, which ShapeDefine::ReadJson can
    // produce because it casts the stored value without a range check.
    return nullptr;
}

// Not const, because the record's text passes through the stored string: OnBeforeSerialize has to
// run before StoredJson is read.
void ShapeDefine::WriteJson(JsonTree::Value& out, JsonTree::Allocator& alloc) {
    OnBeforeSerialize();
    out.SetObject();
    WriteField(out, "Type", static_cast<int32_t>(Type), alloc);
    // The record goes in as a string holding JSON text, not as a nested object, so its quotes are
    // escaped in the output.
    WriteField(out, "_v", StoredJson(), alloc);
    WriteField(out, "OnlyTestCenter", OnlyTestCenter, alloc);
    // Drops the text once written; Meta still holds the record.
    SetStored({});
}

void ShapeDefine::ReadJson(const JsonTree::Value& in) {
    // Starts from the current kind, which is what a Type that cannot be read falls back to.
    int32_t type = static_cast<int32_t>(Type);
    if (!ReadField(in, "Type", type)) {
        Warn("ShapeDefine", "Type");
    }
    Type = static_cast<ShapeType>(type);
    std::string v;
    if (!ReadField(in, "_v", v)) {
        Warn("ShapeDefine", "_v");
        // Clears whatever a failed read may have left, so the record is not built from it.
        v.clear();
    }
    ReadOr(in, "ShapeDefine", "OnlyTestCenter", OnlyTestCenter);
    // Type and the text must both be in place before OnAfterDeserialize, which rebuilds Meta from
    // them.
    SetStored(std::move(v));
    OnAfterDeserialize();
}

std::string ShapeDefine::ToJsonText() {
    JsonTree tree;
    WriteJson(tree.Root(), tree.GetAllocator());
    return tree.ToString();
}

eng::Result<ShapeDefine> ShapeDefine::Parse(std::string_view json) {
    auto tree = JsonTree::Parse(json);
    if (!tree) {
        return eng::Fail("shape definition is not JSON: " + tree.error());
    }
    // ReadJson reads named members, so a root such as an array or a number is turned away first.
    if (!tree->Root().IsObject()) {
        return eng::Fail(std::string("shape definition is not a JSON object"));
    }
    ShapeDefine sd;
    // Problems with single members are just logged in here, so the result is Ok even when defaults
    // had to stand in.
    sd.ReadJson(tree->Root());
    return eng::Result<ShapeDefine>::Ok(std::move(sd));
}

}  // namespace wendle
