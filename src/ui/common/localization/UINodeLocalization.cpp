// Scene objects shown or hidden by the current language.
#include "ui/common/localization/UINodeLocalization.h"

#include "engine/ui/UiFields.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/NodeList.h"

namespace wendle {

namespace {

void RegisterType(eng::UiTypeTable& table) {
    using T = UINodeLocalization;
    const eng::UiField f =
        KeyedNodeListField("LanguageNodes", &T::LanguageNodes, "Language", &T::LanguageNodeInfo::Language);
    table.Register<T>("UINodeLocalization", {f});
}

// The initialiser runs during static initialisation and hands `RegisterType` to the type table;
// the bool exists only to make that call happen.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UINodeLocalization::Awake() {
    Refresh();
    // With no `Localization` instance at this point nothing is subscribed, and the refresh above
    // is the only automatic one.
    if (Localization* loc = Localization::Instance()) {
        dataChanged_ = loc->DataChgDlg.Add([this] { Refresh(); });
    }
}

void UINodeLocalization::OnDestroy() { dataChanged_.Reset(); }

void UINodeLocalization::Refresh() {
    Localization* loc = Localization::Instance();
    const std::string cur = loc ? loc->CurrentLanguage() : std::string();
    const LanguageNodeInfo* match = nullptr;
    // The matching entry is held back until all others are applied, so nodes it shares with a
    // hidden entry still end up shown. In English, with English [A] and French [A, B], French
    // hides both, then A is shown.
    for (const LanguageNodeInfo& info : LanguageNodes) {
        if (info.Language == cur && !info.TagExcapt) {
            match = &info;  // a later plain entry of the language replaces an earlier one
            continue;
        }
        SetNodesActive(info.Nodes, info.Language != cur && info.TagExcapt);
    }
    if (match) {
        SetNodesActive(match->Nodes, true);
    }
}

}  // namespace wendle
