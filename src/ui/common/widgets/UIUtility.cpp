// Static UI services: effect colours, option switching and colour texts.
#include "ui/common/widgets/UIUtility.h"

#include <charconv>
#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Shadow.h"
#include "foundation/text/AsciiText.h"

namespace wendle {
namespace {

// Recolours effects, applies one numbered option to lists of widgets, and turns hexadecimal text
// into colours. The `SetOption` overloads share this range test, so a negative or too large index
// leaves that widget unchanged while the rest of the list is still handled.
bool Within(int idx, size_t size) { return idx >= 0 && static_cast<size_t>(idx) < size; }

// Hexadecimal digits as the parser of unsigned numbers reads them: surrounding white space
// allowed, no sign or prefix, at most eight digits.
bool ParseHex(std::string_view s, uint32_t& out) {
    s = TrimAscii(s);
    uint32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    // Comparing `end` with the end of the text rejects trailing characters: "12G" stops at the G
    // and fails. `out` is written only on success.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return false;
    }
    out = v;
    return true;
}

}  // namespace

void UIUtility::SetOutlineColor(eng::SceneObject* go, const eng::Color& c) {
    if (!go || !go->IsAlive()) {
        return;
    }
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
        // The cast also matches types derived from `Shadow`, and the loop goes on after a match,
        // so several effects on one object all get the colour.
        if (auto* effect = dynamic_cast<eng::Shadow*>(go->ComponentAt(i)); effect && effect->IsAlive()) {
            effect->SetEffectColor(c);
        }
    }
}

void UIUtility::SetOutlineColor(eng::Component* com, const eng::Color& c) {
    if (com && com->IsAlive()) {
        SetOutlineColor(&com->GameObject(), c);
    }
}

void UIUtility::SetOption(int optIdx, const std::vector<ImageSpriteOption>& options) {
    for (const auto& o : options) {
        if (eng::Image* img = o.Image.get(); img && Within(optIdx, o.Options.size())) {
            img->SetSprite(o.Options[static_cast<size_t>(optIdx)]);
        }
    }
}

void UIUtility::SetOption(int optIdx, const std::vector<GraphicColorOption>& options) {
    for (const auto& o : options) {
        if (eng::Graphic* g = o.Graphic.get(); g && Within(optIdx, o.Options.size())) {
            g->SetColor(o.Options[static_cast<size_t>(optIdx)]);
        }
    }
}

void UIUtility::SetOption(int optIdx, const std::vector<GraphicEffectColorOption>& options) {
    for (const auto& o : options) {
        if (eng::Shadow* e = o.Effect.get(); e && Within(optIdx, o.Options.size())) {
            e->SetEffectColor(o.Options[static_cast<size_t>(optIdx)]);
        }
    }
}

eng::Color UIUtility::StringToColor(std::string_view colStr) {
    uint32_t v = 0;
    if (!ParseHex(colStr, v)) {
        // Only the first 32 bytes go into the message, with control and non-ASCII bytes shown as
        // '?', so bad input cannot garble or flood it.
        std::string shown(colStr.substr(0, 32));
        for (char& ch : shown) {
            if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f) {
                ch = '?';
            }
        }
        throw ColorFormatError("not a hexadecimal colour: \"" + shown + "\"");
    }
    // Takes one byte of the number and scales it to 0..1. "FF8000" gives red 1, green 128/255
    // (about 0.5), blue 0 and alpha 1.
    auto byte = [v](int shift) { return static_cast<float>((v >> shift) & 0xFFu) / 255.0f; };
    if (colStr.size() > 6) {
        return {byte(24), byte(16), byte(8), byte(0)};
    }
    // Six digits or fewer carry no alpha, so it is 1. Short texts fill from the blue end: "FF" is
    // pure blue.
    return {byte(16), byte(8), byte(0), 1};
}

}  // namespace wendle
