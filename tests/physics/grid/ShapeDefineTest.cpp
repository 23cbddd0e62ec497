// Shape definitions: the records' defaults and sizes, the kind-to-record map, and the stored
// JSON form with its fall-backs for a kind or record that does not read.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "foundation/math/FixedMath.h"
#include "physics/grid/ShapeDefine.h"
#include "support/EngineHarness.h"

namespace wendle {
namespace {

// Checks the shape records behind ShapeDefine, from choosing a kind to writing the stored text and
// reading it back. Setting the kind fills Meta with the matching record, Define() gives access to
// its sizes, ToJsonText writes the definition and Parse rebuilds it. Lengths are fixed-point
// integers with One equal to 1'000'000, so 500'000 is half a unit. Every test builds its own
// definitions, so none depends on the order they run in.
constexpr int64_t One = FixedMath::One;

TEST(ShapeDefineTest, EachKindGetsItsDefaultRecord) {
    struct Case {
        ShapeType type;
        int64_t radius, width, height;
    };
    const Case cases[] = {
        {ShapeType::Rect, 500'000, One, One},    {ShapeType::Circle, 500'000, One, One},
        {ShapeType::Annulus, 500'000, One, One}, {ShapeType::Polygon, 0, 0, 0},  // no points: radius 0 once computed
        {ShapeType::Sector, 500'000, One, One},  {ShapeType::Point, 0, 0, 0},
        {ShapeType::Arc, 500'000, One, One},
    };
    for (const Case& c : cases) {
        ShapeDefine sd;
        sd.SetShapeType(c.type);
        ASSERT_NE(sd.Define(), nullptr) << static_cast<int>(c.type);
        EXPECT_EQ(sd.Define()->ShapeRadius(), c.radius) << static_cast<int>(c.type);
        EXPECT_EQ(sd.Define()->ShapeWidth(), c.width) << static_cast<int>(c.type);
        EXPECT_EQ(sd.Define()->ShapeHeight(), c.height) << static_cast<int>(c.type);
    }
    // A value without a record gives null and not some default kind, so callers have to test Meta
    // or Define() before using it.
    ShapeDefine none;
    none.SetShapeType(ShapeType::Count);
    EXPECT_EQ(none.Meta, nullptr);
    EXPECT_EQ(none.GetMetaType(static_cast<ShapeType>(42)), nullptr);
    EXPECT_EQ(none.GetMetaType(ShapeType::Arc)->simpleName, "ShapeArcDefine");
}

TEST(ShapeDefineTest, RecordSizes) {
    ShapeRectDefine rect;
    rect.Size = {3 * One, One};
    // The radius is half of the 3-unit side, 3'000'000 / 2, and not half of the diagonal.
    EXPECT_EQ(rect.ShapeRadius(), 1'500'000);
    EXPECT_EQ(rect.ShapeWidth(), 3 * One);
    EXPECT_EQ(rect.ShapeHeight(), One);
    ShapeAnnulusDefine ring;
    EXPECT_EQ(ring.HalfExt, 50'000);
    EXPECT_EQ(ring.ShapeRadius(), 500'000) << "the middle line";
    // Unlike the ring, the arc adds HalfExt to its radius: the default 500'000 plus 100'000 gives
    // 600'000, and the width is twice that.
    ShapeArcDefine arc;
    arc.HalfExt = 100'000;
    EXPECT_EQ(arc.ShapeRadius(), 600'000) << "the outer radius";
    EXPECT_EQ(arc.ShapeWidth(), 1'200'000);
    EXPECT_EQ(arc.Rad, FixedMath::Pi);
    ShapeSectorDefine sector;
    EXPECT_EQ(sector.Rad, FixedMath::Pi);
}

TEST(ShapeDefineTest, StoredFormRoundTripsEveryKind) {
    // The kinds are numbered 0 to 6, so a new kind needs a higher bound here as well as a branch
    // below if its record has members.
    for (int32_t t = 0; t < 7; ++t) {
        ShapeDefine sd;
        sd.SetType(t);
        // Odd kinds set the flag and even ones clear it, so both values make the round trip.
        sd.OnlyTestCenter = t % 2 == 1;
        if (auto* r = dynamic_cast<ShapeRectDefine*>(sd.Meta.get())) {
            r->Size = {2 * One, 3 * One};
        } else if (auto* c = dynamic_cast<ShapeCircleDefine*>(sd.Meta.get())) {
            c->Radius = 7;
        } else if (auto* a = dynamic_cast<ShapeAnnulusDefine*>(sd.Meta.get())) {
            a->ExtNoScale = true;
            a->HalfExt = 9;
        } else if (auto* p = dynamic_cast<ShapePolygonDefine*>(sd.Meta.get())) {
            p->Points = {{One, 0}, {0, One}, {-One, -One}};
            // The radius is derived from the points, so it has to be computed again after they
            // change.
            p->CalcEdgeRadius();
        } else if (auto* s = dynamic_cast<ShapeSectorDefine*>(sd.Meta.get())) {
            s->Rad = 11;
        } else if (auto* arc = dynamic_cast<ShapeArcDefine*>(sd.Meta.get())) {
            arc->Rad = 13;
            arc->HalfExt = 3;
        }
        const std::string text = sd.ToJsonText();
        eng::Result<ShapeDefine> back = ShapeDefine::Parse(text);
        ASSERT_TRUE(back.ok()) << text;
        EXPECT_EQ(back->Type, sd.Type) << text;
        EXPECT_EQ(back->OnlyTestCenter, sd.OnlyTestCenter) << text;
        EXPECT_EQ(back->ToJsonText(), text) << "every member comes back";
        EXPECT_TRUE(back->StoredJson().empty());
    }
    ShapeDefine circle;
    circle.SetShapeType(ShapeType::Circle);
    // The record is itself JSON stored as a string, hence the escaped quotes. The whole text is
    // compared, so renaming or reordering a stored member fails here.
    EXPECT_EQ(circle.ToJsonText(), R"({"Type":1,"_v":"{\"Radius\":500000}","OnlyTestCenter":false})");
}

TEST(ShapeDefineTest, WhatDoesNotReadFallsBackToTheDefaultRecord) {
    eng::test::LogCapture logs;
    struct Case {
        const char* name;
        const char* json;
        ShapeType type;
        bool hasRecord;
        int64_t radius;  // ShapeRadius of the record
    };
    // A kind that does not read becomes Rect, and the Radius of 7 beside it is dropped. A record
    // that does not read keeps its kind and takes that kind's defaults. Kind 9 reads as a number,
    // so it is kept, but no record belongs to it.
    const Case cases[] = {
        {"kind of the wrong form", R"({"Type":"circle","_v":"{\"Radius\":7}"})", ShapeType::Rect, true, 500'000},
        {"record that is not JSON", R"({"Type":1,"_v":"{Radius"})", ShapeType::Circle, true, 500'000},
        {"record of the wrong form", R"({"Type":1,"_v":"[1,2]"})", ShapeType::Circle, true, 500'000},
        {"member of the wrong form", R"({"Type":1,"_v":"{\"Radius\":\"big\"}"})", ShapeType::Circle, true, 500'000},
        {"no record text", R"({"Type":6})", ShapeType::Arc, true, 500'000},
        {"kind outside the seven", R"({"Type":9,"_v":"{}"})", static_cast<ShapeType>(9), false, 0},
        {"a good record", R"({"Type":1,"_v":"{\"Radius\":7}"})", ShapeType::Circle, true, 7},
    };
    for (const Case& c : cases) {
        eng::Result<ShapeDefine> sd = ShapeDefine::Parse(c.json);
        ASSERT_TRUE(sd.ok()) << c.name;
        EXPECT_EQ(sd->Type, c.type) << c.name;
        ASSERT_EQ(sd->Define() != nullptr, c.hasRecord) << c.name;
        if (c.hasRecord) {
            EXPECT_EQ(sd->Define()->ShapeRadius(), c.radius) << c.name;
        }
    }
    EXPECT_TRUE(logs.Contains("ShapeDefine.Type"));
    EXPECT_TRUE(logs.Contains("ShapeCircleDefine.Radius"));

    // Parse itself fails when the outer text is not a JSON object; "[1]" is valid JSON but an
    // array.
    EXPECT_FALSE(ShapeDefine::Parse("not json").ok());
    EXPECT_FALSE(ShapeDefine::Parse("[1]").ok());
}

}  // namespace
}  // namespace wendle
