// Small tools of the presentation layer.
#include "util/game/CMisc.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/codec/Digest.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/RectTransform.h"
#include "foundation/text/AsciiText.h"
#include "util/game/UiCameraSlot.h"
#include "util/text/CompositeFormat.h"
#include "util/text/Utf8.h"

namespace wendle {
namespace {

// (int)(v x 100) cut to its low byte; a value out of the int range converts as the hardware
// does, to the lowest int (low byte 0).
int PackAxis(float v) {
    const float scaled = v * 100;
    // The range test comes before the cast because converting an out-of-range float to int is
    // undefined in C++. NaN fails both comparisons, so it also becomes the lowest int.
    const int whole = (scaled >= -2147483648.0f && scaled < 2147483648.0f) ? static_cast<int>(scaled)
                                                                           : std::numeric_limits<int>::min();
    // A negative value keeps its two's complement low byte: -1 scales to -100 and packs as 156.
    // Past 1.27 the byte reads back as another number: 2 packs as 200, which is -56 as a signed
    // byte.
    return whole & 0xFF;
}

// A finite number filling the whole text (white space around it and a leading "+" allowed).
std::optional<float> ParseFloat(std::string_view s) {
    s = text::TrimWhiteSpace(s);
    // std::from_chars takes no leading plus, so it is removed here. A second sign is refused
    // because "+-5" would otherwise parse as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
            return std::nullopt;
        }
    }
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Comparing `end` with the end of the text refuses "1.5x"; isfinite refuses the "inf" and
    // "nan" that from_chars accepts.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

std::vector<std::string_view> SplitComma(std::string_view s) { return SplitAt(s, ","); }

}  // namespace

float CMisc::Get2DDistance(eng::Vector3 v1, eng::Vector3 v2) {
    const float dx = v1.x - v2.x, dz = v1.z - v2.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool CMisc::IsDirectionClose(float x1, float z1, float x2, float z2) {
    // Two zero directions have a dot product of 0 and would fail the threshold below, so they are
    // settled first.
    const bool zero1 = x1 == 0 && z1 == 0, zero2 = x2 == 0 && z2 == 0;
    if (zero1 || zero2) {
        return zero1 && zero2;
    }
    // The dot product equals the cosine of the angle for unit vectors, so both directions must
    // come in normalised.
    return x1 * x2 + z1 * z2 >= 0.9998f;
}

// For a forward of (0, 0, -1), x packs as 0 and z as 156, giving 156 << 8 = 39936.
int CMisc::MakeMoveData(eng::Vector3 forward) { return PackAxis(forward.x) | (PackAxis(forward.z) << 8); }

eng::Vector3 CMisc::ParseMoveData(int moveData) {
    // The cast to a signed byte restores the sign: 156 becomes -100, then -1.0 after scaling. Bits
    // above 15 are ignored.
    const auto x = static_cast<int8_t>(static_cast<uint8_t>(moveData & 0xFF));
    const auto z = static_cast<int8_t>(static_cast<uint8_t>((moveData >> 8) & 0xFF));
    return ParseMoveData(static_cast<float>(x) * 0.01f, static_cast<float>(z) * 0.01f);
}

eng::Vector3 CMisc::ParseMoveData(float fx, float fz) {
    if (std::fabs(fx) > 0.001f || std::fabs(fz) > 0.001f) {
        const float len = std::sqrt(fx * fx + fz * fz);
        // A NaN length fails this test too, so the result falls through to the zero vector.
        if (len > 1e-5f) {
            return {fx / len, 0, fz / len};
        }
    }
    return {};
}

bool CMisc::CheckContainsPostion(eng::Vector3 vet3, eng::RectTransform* rectTrans) {
    const eng::Camera* cam = UiCameraSlot::Get();
    if (!cam || !rectTrans || !rectTrans->IsAlive()) {
        return false;
    }
    const eng::Vector3 p = cam->WorldToScreenPoint(vet3);
    const eng::Vector3 c = cam->WorldToScreenPoint(rectTrans->position());
    const eng::Rect r = rectTrans->rect();
    return std::fabs(p.x - c.x) < r.width * 0.5f && std::fabs(p.y - c.y) < r.height * 0.5f;
}

std::string CMisc::AppendDirectorySeparatorChar(std::string_view dir) {
    std::string out(dir);
    // The empty check guards back() and keeps an empty path from turning into the root directory.
    if (!out.empty() && out.back() != DirectorySeparatorChar) {
        out += DirectorySeparatorChar;
    }
    return out;
}

std::string CMisc::ReplaceDirectorySeparatorChar(std::string_view path) {
    std::string out(path);
    for (char& ch : out) {
        if (ch == '/') {
            ch = DirectorySeparatorChar;
        }
    }
    return out;
}

eng::Vector3 CMisc::GetVector3ByParseString(std::string_view pos) {
    std::string cleaned;
    cleaned.reserve(pos.size());
    for (char ch : pos) {
        if (ch != '(' && ch != ')') {
            cleaned += ch;
        }
    }
    // The parts are views, so `cleaned` has to stay alive and unchanged until the numbers are
    // read.
    const std::vector<std::string_view> parts = SplitComma(cleaned);
    float v[3] = {0, 0, 0};
    bool ok = parts.size() >= 3;
    for (size_t i = 0; ok && i < 3; ++i) {
        const std::optional<float> f = ParseFloat(parts[i]);
        ok = f.has_value();
        v[i] = f.value_or(0);
    }
    // A partly read position is dropped whole: "1, x, 3" gives zero, not (1, 0, 0).
    if (!ok) {
        eng::Logger::Write(eng::LogType::Error,
                           "CMisc.GetVector3ByParseString: a position text without three "
                           "numbers gives the zero vector");
        return {};
    }
    return {v[0], v[1], v[2]};
}

bool CMisc::TryParsePosition(std::string_view text, float& x, float& y, float& z) {
    // Clearing the outputs first covers both early returns; they are set again once all three
    // parts have parsed. Brackets are not stripped here, so "(1, 2, 3)" fails.
    x = y = z = 0;
    const std::vector<std::string_view> parts = SplitComma(text);
    if (parts.size() != 3) {
        return false;
    }
    const std::optional<float> a = ParseFloat(parts[0]), b = ParseFloat(parts[1]), c = ParseFloat(parts[2]);
    if (!a || !b || !c) {
        return false;
    }
    x = *a;
    y = *b;
    z = *c;
    return true;
}

std::string CMisc::PositionToStr(eng::Vector3 vec) {
    return text::Format("{0:N2}, {1:N2}, {2:N2}", vec.x, vec.y, vec.z);
}

eng::Vector2 CMisc::CalcFaceUV(int index) {
    if (index < 0 || index > 4) {
        return {};
    }
    // The cell is worked out in integers before the cast. Index 3 is column 1, row 1: (256 / 512,
    // -136 / 512) = (0.5, -0.265625).
    return {static_cast<float>(index % 2 * 256) / 512.0f, -static_cast<float>(index / 2 * 136) / 512.0f};
}

eng::Vector2 CMisc::CalcMouthUV(int index) {
    if (index < 0 || index > 4) {
        return {};
    }
    return {static_cast<float>(index * 103) / 512.0f, 0};
}

std::string CMisc::ComputeMD5(std::span<const uint8_t> buffer) { return eng::codec::ToHex(eng::codec::Md5(buffer)); }

}  // namespace wendle
