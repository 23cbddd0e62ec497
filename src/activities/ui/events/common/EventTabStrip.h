// The tab buttons of an event dialog: copies of "btnTab" under "goTab", made when shown and destroyed when hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

/// The host's tab strip. Each tab is a copy of the template button (saved inactive) under the container; a copy may
/// have the children "txtTab" (its label), "imgTab" (shown on the selected tab), "RedDot" (carrying a `RedDotCom`)
/// and "imgDot" (a badge image the host shows). Labels, colours and badges are the host's data.
class EventTabStrip {
public:
    /// One tab's data.
    struct Tab {
        std::string label;                       ///< the text of "txtTab"
        std::optional<int32_t> redDotFunc = {};  ///< binds "RedDot" with `RedDotCom::SetInfo(func, redDotKey)`
        std::string redDotKey = {};              ///< the badge key
    };
    /// The label colours of the selected and the other tabs; none leaves the layout's colour.
    struct Colours {
        std::optional<eng::Color> selected;
        std::optional<eng::Color> normal;
    };

    EventTabStrip() = default;
    ~EventTabStrip();
    EventTabStrip(const EventTabStrip&) = delete;
    EventTabStrip& operator=(const EventTabStrip&) = delete;

    /// The container and the template (both may be missing: the strip then makes no tabs).
    void Bind(eng::SceneObject* goTab, eng::Button* btnTab);
    /// Destroys the tabs of an earlier build, then makes one copy per tab, in order; a tap on tab i runs
    /// `onClick(i)`.
    void Build(const std::vector<Tab>& tabs, std::function<void(size_t)> onClick);
    /// Destroys every tab copy and empties the list.
    void Clear();
    /// Shows "imgTab" on tab `index` only and colours the labels.
    void Select(size_t index, const Colours& colours = {});
    /// Shows or hides the "imgDot" of tab `index`.
    void SetDot(size_t index, bool shown);

    /// The tab copies of the current build, in tab order (`_btnTabList`).
    [[nodiscard]] const std::vector<eng::Ref<eng::Button>>& Tabs() const { return tabs_; }
    /// A named child of tab `index` ("txtTab", "imgTab", "RedDot", "imgDot"); null when absent.
    [[nodiscard]] eng::SceneObject* Part(size_t index, const char* name) const;

private:
    eng::Ref<eng::SceneObject> goTab_;         ///< `_goTab`
    eng::Ref<eng::Button> btnTab_;             ///< `_btnTab`, the template
    std::vector<eng::Ref<eng::Button>> tabs_;  ///< `_btnTabList`
    std::function<void(size_t)> onClick_;      ///< the host's tab handler
};

}  // namespace wendle
