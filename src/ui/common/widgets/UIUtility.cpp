// Static UI services: effect colours, option switching and colour texts.
#include "ui/common/widgets/UIUtility.h"

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Shadow.h"

namespace wendle {
namespace {

bool Within(int idx, size_t size) { return idx >= 0 && static_cast<size_t>(idx) < size; }

// Hexadecimal digits as the parser of unsigned numbers reads them: surrounding white space
// allowed, no sign or prefix, at most eight digits.
bool ParseHex(std::string_view s, uint32_t& out) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && space(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && space(s.back())) {
        s.remove_suffix(1);
    }
    if (s.empty()) {
        return false;
    }
    uint64_t v = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        } else {
            return false;
        }
        v = v * 16 + static_cast<uint64_t>(d);
        if (v > UINT32_MAX) {
            return false;
        }
    }
    out = static_cast<uint32_t>(v);
    return true;
}

}  // namespace

void UIUtility::SetOutlineColor(eng::SceneObject* go, const eng::Color& c) {
    if (!go || !go->IsAlive()) {
        return;
    }
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
        if (auto* effect = dynamic_cast<eng::Shadow*>(go->ComponentAt(i)); effect && effect->IsAlive()) {
            effect->SetEffectColor(c);
        }
    }
}

void UIUtility::SetOutlineColor(eng::Component* com, const eng::Color& c) {
    if (com && com->IsAlive()) {
        SetOutlineColor(&com->gameObject(), c);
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
        std::string shown(colStr.substr(0, 32));
        for (char& ch : shown) {
            if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f) {
                ch = '?';
            }
        }
        throw ColorFormatError("not a hexadecimal colour: \"" + shown + "\"");
    }
    auto byte = [v](int shift) { return static_cast<float>((v >> shift) & 0xFFu) / 255.0f; };
    if (colStr.size() > 6) {
        return {byte(24), byte(16), byte(8), byte(0)};
    }
    return {byte(16), byte(8), byte(0), 1};
}

}  // namespace wendle
