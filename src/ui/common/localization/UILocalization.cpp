// A text widget that shows the text of a key in the current language.
#include "ui/common/localization/UILocalization.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "ui/common/localization/Localization.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UILocalization>(
        "UILocalization", {String<UILocalization>(
                               "_key", [](const UILocalization& l) { return l._key; },
                               [](UILocalization& l, const std::string& v) { l._key = v; }),
                           Flag<UILocalization>(
                               "_NonBreakingSpace", [](const UILocalization& l) { return l._NonBreakingSpace; },
                               [](UILocalization& l, bool v) { l._NonBreakingSpace = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// The non-breaking-space step of the utilities: the empty text for an empty one, the text
// unchanged otherwise.
std::string NonBreakingSpace(std::string txt) { return txt; }

}  // namespace

// Turns each backslash followed by n into one line break: the four characters a\nb become a, a
// line break and b. A backslash before anything else, or at the very end, is kept. Scanning bytes
// is enough, as no byte of a multi-byte UTF-8 character equals a backslash.
void UILocalization::ShowText(eng::Text* widget, std::string text, bool nonBreakingSpace) {
    if (nonBreakingSpace) {
        text = NonBreakingSpace(std::move(text));
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    if (widget) {
        widget->SetText(std::move(out));
    }
}

// The widget must be fetched before the first Refresh, which writes through `_text`.
void UILocalization::Start() {
    _text = GetComponent<eng::Text>();
    Refresh();
    if (Localization* loc = Localization::Instance()) {
        dataChanged_ = loc->DataChgDlg.Add([this] { Refresh(); });
    }
}

// Ends the subscription whose callback captures `this`.
void UILocalization::OnDestroy() { dataChanged_.Reset(); }

void UILocalization::SetKey(std::string key) {
    // An unchanged key skips the look-up and leaves the widget's text alone.
    if (key == _key) {
        return;
    }
    _key = std::move(key);
    Refresh();
}

// Unlike SetKey, this refreshes on every call, without comparing the arguments.
void UILocalization::SetParams(Params pms) {
    _params = std::move(pms);
    Refresh();
}

void UILocalization::Refresh() {
    // With an empty key the widget keeps whatever text it already shows.
    if (_key.empty()) {
        return;
    }
    std::string text;
    // The stored arguments are kept and turned into a fresh list each time, so a language change
    // formats the new text with the same values. Without arguments, the key itself may carry them
    // in its "k|a|b" form.
    if (_params) {
        std::vector<text::FormatArg> args(_params->begin(), _params->end());
        text = Localization::GetText(_key, std::span<const text::FormatArg>(args));
    } else {
        text = Localization::GetText(_key, true);
    }
    ShowText(_text.get(), std::move(text), _NonBreakingSpace);
}

}  // namespace wendle
