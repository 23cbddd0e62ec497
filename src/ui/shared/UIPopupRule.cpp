// The rules pop-up.
#include "ui/shared/UIPopupRule.h"

#include <charconv>

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Keeps the last requested title and lines in one global state and shows them in a single loaded
// pop-up. Both ShowRule calls end on the same path: the text is stored, then a loaded pop-up
// refreshes itself or a new one is opened. A new pop-up records itself in Awake and reads the
// stored text in OnUIEnable, so the request must be stored before the dialog opens.
struct RuleState {
    eng::Ref<UIPopupRule> _instance;    ///< the loaded pop-up
    std::string _title;                 ///< the title
    std::vector<std::string> _desList;  ///< the lines
};

RuleState& State() { return eng::Global<RuleState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupRule::RegisterClass();
    return true;
}();

/// The text as an integer; 0 for text that is not one.
int ParseCount(const std::string& s) {
    int n = 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // from_chars skips no leading white space, and the end test below refuses leftovers, so both
    // ends are trimmed first.
    while (b < e && (*b == ' ' || *b == '\t')) {
        ++b;
    }
    while (e > b && (e[-1] == ' ' || e[-1] == '\t' || e[-1] == '\r' || e[-1] == '\n')) {
        --e;
    }
    // The whole trimmed text must be a number: "12 " gives 12, while "12a", an empty text or a
    // value too large for int gives 0.
    const auto [end, ec] = std::from_chars(b, e, n);
    return ec == std::errc() && end == e ? n : 0;
}

}  // namespace

// The pop-up's widgets, each named once: the title, the rule text and the close button.
const BindTable<UIPopupRule>& UIPopupRule::Bindings() {
    static const BindTable<UIPopupRule> table = [] {
        using U = UIPopupRule;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Text("txtDesc", &U::txtDesc),
            Bind::OnClick("btnClose", &U::Close),
        };
    }();
    return table;
}

void UIPopupRule::RegisterClass() { DialogRegistry::RegisterBound<UIPopupRule, CGameUI>(kResKey, true, Bindings()); }

void UIPopupRule::ShowRule(const std::string& title, const std::vector<std::string>& desList) {
    RuleState& s = State();
    s._title = title;
    s._desList = desList;
    if (UIPopupRule* dlg = s._instance.get(); dlg && !dlg->disposed()) {
        dlg->Refresh();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopupRule>(nullptr, true);
    }
}

void UIPopupRule::ShowRule(const std::string& ruleKey) {
    const std::string title = Localization::GetText(ruleKey + "_t");
    const int n = ParseCount(Localization::GetText(ruleKey + "_n"));
    std::vector<std::string> lines;
    // A count of 3 reads the keys ending in _0, _1 and _2; a zero or negative count shows the
    // title without lines.
    for (int i = 0; i < n && i < kMaxLines; ++i) {
        lines.push_back(Localization::GetText(ruleKey + "_" + std::to_string(i)));
    }
    ShowRule(title, lines);
}

UIPopupRule* UIPopupRule::Instance() { return State()._instance.get(); }

void UIPopupRule::Awake() {
    CGameUI::Awake();
    State()._instance = this;
}

void UIPopupRule::OnUIEnable() { Refresh(); }

void UIPopupRule::Refresh() {
    if (disposed()) {
        return;
    }
    if (!IsShow()) {
        GameObject().SetActive(true);  // the activation runs `OnUIEnable`, which comes back here
        return;
    }
    const RuleState& s = State();
    if (txtTitle) {
        txtTitle->SetText(s._title);
    }
    std::string desc;
    for (const std::string& line : s._desList) {
        desc += line;
        desc += '\n';
    }
    if (txtDesc) {
        txtDesc->SetText(std::move(desc));
    }
}

void UIPopupRule::OnDestroy() {
    CGameUI::OnDestroy();
    RuleState& s = State();
    // A pop-up that is no longer the recorded one must not clear the record of its successor.
    if (s._instance.get() == this || !s._instance) {
        s._instance = nullptr;
    }
}

}  // namespace wendle
