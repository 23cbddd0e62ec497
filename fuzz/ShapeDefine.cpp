// Fuzz target: shape definitions. Bytes are read as a definition's stored JSON form; one that
// reads holds the record of its kind (none outside the seven kinds) and writes back to a form
// that reads to the same form. Its shape is then built, placed twice and asked ray casts and
// point tests: a reported ray distance lies within the ray.
#include "physics/grid/ShapeDefine.h"

#include <cstdint>
#include <string>
#include <typeindex>

#include "engine/core/Result.h"
#include "physics/grid/SimCollider.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    eng::Result<ShapeDefine> parsed = ShapeDefine::Parse(fuzz::AsText(data, size));
    if (!parsed.ok()) {
        return 0;
    }
    ShapeDefine& sd = parsed.value();
    const TypeFactory::Type mt = sd.GetMetaType(sd.Type);
    fuzz::Check((mt == nullptr) == (sd.Meta == nullptr), "a record exists exactly for the seven kinds");
    fuzz::Check(!sd.Meta || std::type_index(typeid(*sd.Meta)) == mt->id, "the record is of its kind's class");

    const std::string text = sd.ToJsonText();
    eng::Result<ShapeDefine> again = ShapeDefine::Parse(text);
    fuzz::Check(again.ok(), "the written form reads");
    fuzz::Check(again.ok() && again.value().ToJsonText() == text, "the written form reads back to itself");

    SimCollider collider;
    collider.SetShape(sd);
    CollisionShape* shape = collider.Shape;
    fuzz::Check((shape != nullptr) == (sd.Meta != nullptr), "a record gives a shape");
    if (!shape) {
        return 0;
    }
    const Vector2d places[] = {{250'000, -500'000}, {-3'000'000, 7'000'000}};
    const int64_t scales[] = {1'500'000, 1'000'000};
    const int64_t angles[] = {300'000, -2'000'000};
    const Vector2d starts[] = {{-5'000'000, 0}, {0, 0}, {100, 9'000'000}};
    const Vector2d directions[] = {{1'000'000, 0}, {0, -1'000'000}, {707'106, 707'106}};
    for (int i = 0; i < 2; ++i) {
        collider.UpdateTransform(places[i], scales[i], angles[i]);
        for (const Vector2d& start : starts) {
            for (const Vector2d& dir : directions) {
                RayCastInput ray;
                ray.StartPos = start;
                ray.Direction = dir;
                ray.MaxDistance = 20'000'000;
                ray.IgnoreStart = i == 1;
                RayCastOutput out;
                const bool hit = shape->RayCast(ray, out);
                const ShapeType kind = shape->GetShapeType();
                if (hit && (kind == ShapeType::Rect || kind == ShapeType::Circle || kind == ShapeType::Arc)) {
                    fuzz::Check(out.Distance >= 0 && out.Distance <= ray.MaxDistance, "a hit lies within the ray");
                }
                (void)shape->PointTest(start);
            }
        }
        (void)shape->PointTest(shape->Pos);
    }
    return 0;
}
