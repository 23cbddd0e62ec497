// A text widget that counts seconds up or down through a key, with a replacement text at zero.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace wendle {

/// Shows the text of `_key` with a whole number of seconds in place of {0}, counted on real
/// time from its start: up from `_ShowTime`, or down to 0, where `_replaceKey`'s text takes
/// over. It refreshes every 0.25 s of real time while its object lives (hidden or not) and
/// whenever the texts change.
class UILocalizationByTime : public eng::Component {
public:
    static constexpr double kRefreshInterval = 0.25;  ///< real seconds between refreshes

    std::string _key;                ///< the key of the text that places the number
    std::string _replaceKey;         ///< the key shown once a count-down reaches 0
    bool _NonBreakingSpace = false;  ///< passes the text through the non-breaking-space step
    bool _BTagAdd = false;           ///< counts up when set, down when clear
    float _ShowTime = 3;             ///< seconds to count from, 0 to 1000

    [[nodiscard]] const std::string& Key() const { return _key; }
    /// Stores the key and refreshes, only when it differs from the one held.
    void SetKey(std::string key);
    /// Stores the key without refreshing.
    void SetKeyV1(std::string key) { _key = std::move(key); }
    /// Shows the current count.
    void Refresh();
    /// The number shown `elapsed` seconds after the start.
    [[nodiscard]] static long long Count(double elapsed, float showTime, bool countUp);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static double RealNow();
    void Tick();

    eng::Ref<eng::Text> _text;       ///< the own text widget, found at start
    double _startTime = 0;           ///< real time of the start
    double nextRefresh_ = 0;         ///< real time of the next timed refresh
    eng::Subscription dataChanged_;  ///< the refresh on `DataChgDlg`
    eng::Subscription timer_;        ///< the timed refresh, from start to destruction
};

}  // namespace wendle
