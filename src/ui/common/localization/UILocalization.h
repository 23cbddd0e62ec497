// A text widget that shows the text of a key in the current language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace wendle {

/// Shows `Localization.GetText(_key)` (with `_params` when set) on the text of its own object,
/// from its start on, and again whenever the texts change (`DataChgDlg`), hidden or not.
class UILocalization : public eng::Component {
public:
    using Params = std::optional<std::vector<std::string>>;  ///< arguments of the key's text, or none

    std::string _key;                ///< the key (layout data)
    bool _NonBreakingSpace = false;  ///< passes the text through the non-breaking-space step

    [[nodiscard]] const std::string& Key() const { return _key; }
    /// Stores the key and refreshes, only when it differs from the one held.
    void SetKey(std::string key);
    /// Stores the key without refreshing.
    void SetKeyV1(std::string key) { _key = std::move(key); }
    /// Stores the arguments (none clears them) and refreshes.
    void SetParams(Params pms);
    /// The same as `SetParams`.
    void SetParamsV1(Params pms) { SetParams(std::move(pms)); }
    [[nodiscard]] const Params& params() const { return _params; }
    /// Shows the key's text; nothing for an empty key.
    void Refresh();

    /// The last steps every localized text shares: the non-breaking-space option, "\n" written
    /// as a backslash and an n becoming a line feed, then the widget's text.
    static void ShowText(eng::Text* widget, std::string text, bool nonBreakingSpace);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class UILocalizationExtend;

    Params _params;                  ///< arguments set by code
    eng::Ref<eng::Text> _text;       ///< the own text widget, found at start
    eng::Subscription dataChanged_;  ///< the refresh on `DataChgDlg`, from start to destruction
};

}  // namespace wendle
