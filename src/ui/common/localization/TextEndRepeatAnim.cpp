// The end-character animation of a text.
#include "ui/common/localization/TextEndRepeatAnim.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "util/text/Utf8.h"

namespace wendle {
namespace {

// One character of one UTF-16 unit (a surrogate half has no UTF-8 form of its own).
bool IsSingleUnit(char32_t c) { return c <= 0xFFFF && (c < 0xD800 || c > 0xDFFF); }

std::string Utf8Of(char16_t c) {
    std::string s;
    text::AppendUtf8(s, c);
    return s;
}

eng::UiField EndCharField() {
    using T = TextEndRepeatAnim;
    eng::UiField f = eng::fields::String<T>(
        "EndChar", [](const T& t) { return Utf8Of(t.EndChar); },
        [](T& t, const std::string& v) {
            size_t i = 0;
            t.EndChar = static_cast<char16_t>(text::NextCodePoint(v, i));
        });
    auto stringSet = f.set;
    // Exactly one character of one UTF-16 unit; anything else is refused and leaves the field.
    f.set = [stringSet](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        if (!v.IsString() || v.text.empty()) {
            return false;
        }
        size_t i = 0;
        const char32_t cp = text::NextCodePoint(v.text, i);
        if (i != v.text.size() || !IsSingleUnit(cp) || !text::IsValidUtf8(v.text)) {
            return false;
        }
        return stringSet(c, v, refs);
    };
    return f;
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = TextEndRepeatAnim;
    table.Register<T>(
        "TextEndRepeatAnim",
        {EndCharField(),
         Int32<T>(
             "MinDotCnt", [](const T& t) { return t.MinDotCnt; }, [](T& t, int32_t v) { t.MinDotCnt = v; }),
         Int32<T>(
             "MaxDotCnt", [](const T& t) { return t.MaxDotCnt; }, [](T& t, int32_t v) { t.MaxDotCnt = v; }),
         Number<T>(
             "AnimRate", [](const T& t) { return t.AnimRate; },
             [](T& t, double v) { t.AnimRate = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void TextEndRepeatAnim::Awake() { _text = GetComponent<eng::Text>(); }

void TextEndRepeatAnim::OnEnable() { InvokeRepeating(&TextEndRepeatAnim::StepAnim, AnimRate, AnimRate); }

void TextEndRepeatAnim::OnDisable() { CancelInvoke(&TextEndRepeatAnim::StepAnim); }

void TextEndRepeatAnim::StepAnim() {
    eng::Text* widget = _text.get();
    if (!widget) {
        return;
    }
    const std::string& shown = widget->text();
    const std::string end = Utf8Of(EndChar);
    // End characters at the end, counted from the end while they match; each is one unit.
    int64_t k = 0;
    for (size_t at = shown.size(); at >= end.size() && shown.compare(at - end.size(), end.size(), end) == 0;
         at -= end.size()) {
        ++k;
    }
    if (k < MaxDotCnt) {
        widget->SetText(shown + end);
        return;
    }
    // A cut never asks for more end characters than the text holds, nor for fewer than none,
    // whatever the layout set the minimum to.
    const int64_t keep = std::clamp<int64_t>(MinDotCnt, 0, k);
    const size_t units = text::Utf16Length(shown) - static_cast<size_t>(k - keep);
    widget->SetText(std::string(text::Utf16Prefix(shown, units)));
}

}  // namespace wendle
