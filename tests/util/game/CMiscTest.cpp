// The small tools: packed move directions, containment through the UI camera, separators,
// position texts, texture cells and the MD5 text digest.
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/RectTransform.h"
#include "SceneTreeFixture.h"
#include "util/game/CMisc.h"
#include "util/game/UiCameraSlot.h"

namespace wendle {
namespace {

// Most tests here call the static functions of CMisc with plain values and compare tables of
// results. Only the containment test needs the scene tree, for a panel and a camera, and it also
// goes through UiCameraSlot, which is shared state outside the fixture. The text tests count
// logged errors to tell a refused text from one that really holds zeros.
class CMiscTest : public test::SceneTreeTest {};

// Compares each component with a small tolerance, since directions made unit length are rarely
// exact floats.
void ExpectNear(eng::Vector3 got, eng::Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

TEST_F(CMiscTest, MoveDataPacksTheDirectionIntoTwoSignedBytes) {
    // Each component is multiplied by 100 and stored as a signed byte, x in the low byte and z in
    // the next. -0.5 becomes -50, which is 256 - 50 = 206 or 0xCE, and 1 becomes 0x64.
    const int packed = CMisc::MakeMoveData({-0.5f, 0, 1});
    EXPECT_EQ(packed & 0xFF, 0xCE) << "-50 as a byte";
    EXPECT_EQ((packed >> 8) & 0xFF, 0x64) << "100";
    EXPECT_EQ(packed >> 16, 0) << "16 bits only";
    // Reading back makes the vector unit length, so only the direction survives: (-0.5, 1) has
    // length about 1.118 and comes back as about (-0.447, 0.894).
    const float len = std::sqrt(0.25f + 1);
    ExpectNear(CMisc::ParseMoveData(packed), {-0.5f / len, 0, 1 / len}, "read back as the unit vector");
    struct Case {
        eng::Vector3 forward;
        eng::Vector3 parsed;
    };
    // The height is dropped. Fractions are cut and not rounded: 0.009 times 100 is 0.9 and packs
    // as 0. When both bytes are 0 the parsed vector is zero, with no division by its length.
    const Case cases[] = {
        {{1, 7, 0}, {1, 0, 0}},           {{0, 0, -1}, {0, 0, -1}},           {{0.6f, 0, -0.8f}, {0.6f, 0, -0.8f}},
        {{0.004f, 0, 0.009f}, {0, 0, 0}},                                      // below one step: no direction
        {{0, 0, 0}, {0, 0, 0}},           {{std::nanf(""), 0, 1}, {0, 0, 1}},  // not a number packs as 0
    };
    for (const Case& c : cases) {
        ExpectNear(CMisc::ParseMoveData(CMisc::MakeMoveData(c.forward)), c.parsed, std::to_string(c.forward.x));
    }
    ExpectNear(CMisc::ParseMoveData(0.0005f, 0.0009f), {0, 0, 0}, "both magnitudes too small");
    ExpectNear(CMisc::ParseMoveData(3, 4), {0.6f, 0, 0.8f}, "made unit length");
}

TEST_F(CMiscTest, DirectionsAreCloseWithinAboutADegree) {
    struct Case {
        float x1, z1, x2, z2;
        bool close;
    };
    // 0.017 radians is about 0.97 degrees and 0.025 about 1.43, one on each side of the limit.
    const float c1 = std::cos(0.017f), s1 = std::sin(0.017f);
    const float c2 = std::cos(0.025f), s2 = std::sin(0.025f);
    // A zero direction is close to another zero direction only; against a real one the answer is
    // false, whichever side it is on.
    const Case cases[] = {
        {0, 0, 0, 0, true},   {0, 0, 1, 0, false},   {1, 0, 0, 0, false},  {1, 0, 1, 0, true},
        {1, 0, c1, s1, true}, {1, 0, c2, s2, false}, {1, 0, -1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMisc::IsDirectionClose(c.x1, c.z1, c.x2, c.z2), c.close)
            << c.x1 << "," << c.z1 << " / " << c.x2 << "," << c.z2;
    }
    // The height difference of 103 is ignored; 3 and 4 give 5.
    EXPECT_FLOAT_EQ(CMisc::Get2DDistance({1, 100, 1}, {4, -3, 5}), 5);
    int a = 1, b = 2;
    CMisc::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST_F(CMiscTest, ContainmentUsesTheUiCameraOnly) {
    eng::Screen::Get().width = 800;
    eng::Screen::Get().height = 600;
    auto* rect = Node("Panel")->AddComponent<eng::RectTransform>();
    rect->SetSizeDelta({100, 60});
    // The panel is centred here, so it covers 350 to 450 across and 270 to 330 up.
    rect->SetPosition({400, 300, 0});
    // The point is the panel's centre, so only the lack of a camera can make this false. The check
    // has to come before the slot is set.
    EXPECT_FALSE(CMisc::CheckContainsPostion({400, 300, 0}, rect)) << "no UI camera yet";
    eng::SceneObject* camObject = Node("UiCamera");
    auto* cam = camObject->AddComponent<eng::Camera>();
    cam->orthographic = true;
    // Half the 600 pixel height; with the camera at the middle of the screen, world x and y equal
    // pixel x and y.
    cam->orthographicSize = 300;  // one world unit per pixel
    camObject->transform().SetPosition({400, 300, -10});
    UiCameraSlot::Set(cam);
    struct Case {
        eng::Vector3 p;
        bool inside;
    };
    // Points on the right edge (450) and the bottom edge (270) count as outside, while one unit
    // further in counts as inside.
    const Case cases[] = {
        {{400, 300, 0}, true},  {{449, 329, 0}, true}, {{450, 300, 0}, false},
        {{400, 270, 0}, false}, {{351, 271, 0}, true}, {{500, 300, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMisc::CheckContainsPostion(c.p, rect), c.inside) << c.p.x << "," << c.p.y;
    }
    EXPECT_FALSE(CMisc::CheckContainsPostion({400, 300, 0}, nullptr));
    // Destroying the camera must empty the slot, or the next check would use a dead object.
    eng::DestroyImmediate(camObject);
    EXPECT_EQ(UiCameraSlot::Get(), nullptr) << "a destroyed camera leaves the slot";
    EXPECT_FALSE(CMisc::CheckContainsPostion({400, 300, 0}, rect));
}

TEST_F(CMiscTest, PositionTexts) {
    struct Parse {
        const char* text;
        bool ok;
        float x, y, z;
    };
    // Exactly three numbers are needed. Spaces around them, signs and exponents are fine; an empty
    // part, a word or an infinite value makes the whole text fail.
    const Parse parses[] = {
        {"1,2,3", true, 1, 2, 3},    {" 1.5 , -2 ,+3e1 ", true, 1.5f, -2, 30},
        {"1,2", false, 0, 0, 0},     {"1,2,3,4", false, 0, 0, 0},
        {"1,a,3", false, 0, 0, 0},   {"1,,3", false, 0, 0, 0},
        {"1,2,inf", false, 0, 0, 0}, {"", false, 0, 0, 0},
    };
    for (const Parse& p : parses) {
        // Starting from 9 shows that a failed parse writes zeros and does not leave the caller's
        // old values.
        float x = 9, y = 9, z = 9;
        EXPECT_EQ(CMisc::TryParsePosition(p.text, x, y, z), p.ok) << p.text;
        EXPECT_EQ(eng::Vector3(x, y, z), eng::Vector3(p.x, p.y, p.z)) << p.text;
    }
    // Two decimals, with the exact half 0.125 going up to 0.13.
    EXPECT_EQ(CMisc::PositionToStr({1.5f, -2, 0.125f}), "1.50, -2.00, 0.13");
    // From a thousand on, the text gets a comma inside the number. Splitting at commas then finds
    // four parts, so such a text cannot be read back by TryParsePosition.
    const std::string big = CMisc::PositionToStr({1234.5f, 0, 0});
    EXPECT_EQ(big, "1,234.50, 0.00, 0.00");
    float x, y, z;
    EXPECT_FALSE(CMisc::TryParsePosition(big, x, y, z)) << "the group separator splits the number";

    struct Vec {
        const char* text;
        eng::Vector3 v;
    };
    // Looser than TryParsePosition: brackets are dropped wherever they stand, and a fourth number
    // is ignored.
    const Vec vecs[] = {
        {"(1, 2, 3)", {1, 2, 3}},
        {"(1.5,-2,0)", {1.5f, -2, 0}},
        {"4,5,6,7", {4, 5, 6}},
        {"((7,8),9)", {7, 8, 9}},
    };
    for (const Vec& v : vecs) {
        EXPECT_EQ(CMisc::GetVector3ByParseString(v.text), v.v) << v.text;
    }
    eng::test::LogCapture log;
    // Too few parts, no text, words, and an empty last part each give the zero vector and log one
    // error.
    for (const char* bad : {"(1, 2)", "", "(a, b, c)", "(1, 2, )"}) {
        EXPECT_EQ(CMisc::GetVector3ByParseString(bad), eng::Vector3()) << bad;
    }
    EXPECT_EQ(log.Count(eng::LogType::Error), 4u);
}

TEST_F(CMiscTest, SeparatorsCellsAndDigests) {
    EXPECT_EQ(CMisc::AppendDirectorySeparatorChar("a/b"), "a/b/");
    EXPECT_EQ(CMisc::AppendDirectorySeparatorChar("a/b/"), "a/b/");
    // An empty path stays empty; adding the separator would turn it into the root directory.
    EXPECT_EQ(CMisc::AppendDirectorySeparatorChar(""), "");
    EXPECT_EQ(CMisc::ReplaceDirectorySeparatorChar("a/b/c"), "a/b/c") << "the platform's separator is /";
    struct Cell {
        int index;
        eng::Vector2 face, mouth;
    };
    // Faces sit two in a row, 0.5 apart, and each row is 0.265625 further down: index 3 is column
    // 1, row 1. Mouths lie in one row, 103/512 apart. An index outside 0..4 gives the first cell.
    const Cell cells[] = {
        {0, {0, 0}, {0, 0}},
        {1, {0.5f, 0}, {103 / 512.0f, 0}},
        {2, {0, -0.265625f}, {206 / 512.0f, 0}},
        {3, {0.5f, -0.265625f}, {309 / 512.0f, 0}},
        {4, {0, -0.53125f}, {412 / 512.0f, 0}},
        {5, {0, 0}, {0, 0}},
        {-1, {0, 0}, {0, 0}},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(CMisc::CalcFaceUV(c.index), c.face) << c.index;
        EXPECT_EQ(CMisc::CalcMouthUV(c.index), c.mouth) << c.index;
    }
    const std::string abc = "abc";
    // The digest is the 32 lower-case hexadecimal digits. Both expected texts are well-known MD5
    // values, the second for input of no bytes at all.
    EXPECT_EQ(CMisc::ComputeMD5({reinterpret_cast<const uint8_t*>(abc.data()), abc.size()}),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CMisc::ComputeMD5({}), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace wendle
