// The quality filter of the commander card lists: its widgets, labels, check marks and clicks.
#include "player/ui/commander/CommanderSortList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// The filter buttons by filter value.
constexpr const char* kFilters[CommanderSortList::kFilterCount] = {"btnAll", "btnGreen", "btnBule", "btnPurple",
                                                                   "btnOrange"};
// A path of two levels below the button; Widgets and Find share it, so the row that is built and
// the child that is looked up stay the same.
constexpr const char* kGou = "ImageBG/gou";
constexpr const char* kFilterLabel = "txtdes";

}  // namespace

// Gives three rows per filter, 15 for the five filters, with each button ahead of the mark and
// label inside it.
std::vector<eng::WidgetRow> CommanderSortList::Widgets(const std::string& listPath) {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> rows;
    for (const char* filter : kFilters) {
        const std::string button = listPath + "/" + filter;
        rows.push_back({button, K::Btn, {}});
        rows.push_back({button + "/" + kGou, K::Img, {}});
        rows.push_back({button + "/" + kFilterLabel, K::Txt, {}});
    }
    return rows;
}

// The range test protects the array access: -1 or kFilterCount gives an empty text.
std::string CommanderSortList::Label(int32_t quilty) {
    return quilty >= 0 && quilty < kFilterCount ? Localization::GetText(kLabels[quilty]) : std::string();
}

// Connects the widgets that Widgets describes, and is meant to run once per set of buttons, since
// each run adds another click listener. A missing button is skipped and leaves the other filters
// working.
void CommanderSortList::Find(const eng::SceneObject& root, const std::string& listPath,
                             const std::function<void(int32_t)>& onFilter) {
    onFilter_ = onFilter;
    for (int32_t value = 0; value < kFilterCount; ++value) {
        eng::SceneObject* button = root.FindChild(listPath + "/" + kFilters[value]);
        if (!button) {
            continue;
        }
        // The mark is stored under the filter value, which is the index that Mark compares.
        _gouList[static_cast<size_t>(value)] = button->FindChild(kGou);
        if (eng::SceneObject* label = button->FindChild(kFilterLabel)) {
            widget_show::SetText(label->GetComponent<eng::Text>(), Label(value));
        }
        if (auto* b = button->GetComponent<eng::Button>()) {
            // The value is captured by copy, so each button keeps its own filter number. `this` is
            // captured as well, so the object must stay at its address while the buttons can be
            // clicked.
            b->onClick.AddListener([this, value] {
                if (onFilter_) {
                    onFilter_(value);
                }
            });
        }
    }
}

// Shows one mark and hides the others. A value outside the list, such as -1, hides them all.
// Clicks do not call this themselves, so the owner's handler has to do it when the filter changes.
void CommanderSortList::Mark(int32_t quilty) {
    for (size_t i = 0; i < _gouList.size(); ++i) {
        widget_show::SetShown(_gouList[i].get(), static_cast<int32_t>(i) == quilty);
    }
}

}  // namespace wendle
