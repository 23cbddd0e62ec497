// The badge widget on a layout: a red marker with an optional number, bound to a function's badge counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

namespace CEvent {
struct RedDotRefresh;
}  // namespace CEvent
class EventSender;

/// Shows the badge of one function (or counts given directly when unbound) and recounts itself, while shown,
/// whenever the store announces a change of that function.
///
/// Its fields are laid out for the recount on a notice, which reads the binding, the keys and both widgets: on a
/// cache-line boundary they take two lines.
class alignas(64) RedDotCom : public eng::Component, public CEventOwner {
public:
    // ---- layout fields ----
    bool isShowNum = true;  ///< show the count as a number besides lighting the marker
    int32_t ID = 0;         ///< the function shown; 0: unbound, driven by `SetRedDotInfo`
    int32_t redNum = 0;     ///< the count last shown

private:
    int32_t heardID_ = 0;  ///< the function `heard_` listens to

public:
    std::string RedDotKey;         ///< the keys totalled, comma-separated; empty: every key of the function
    eng::Ref<eng::Image> _imgRed;  ///< the red marker; enabled from a count of 1
    eng::Ref<eng::Text> _textNum;  ///< the number; empty when hidden

    /// `RedDotKey` split at every comma, empty parts kept: an empty key list is one empty key.
    [[nodiscard]] std::vector<std::string> AllRedDotKey() const;
    /// Binds the badge to a function and keys, and shows its count.
    void SetInfo(int32_t funcID, const std::string& redDotKey);
    /// Shows `num` directly: the marker from 1 up, the number with `isShowNum`.
    void SetRedDotInfo(int32_t num);
    /// Recounts the bound function (a locked one counts 0); unbound, only hides the marker at a count of 0.
    void RefreshRed();
    /// The store's change notice: recounts when it names the bound function and one of its keys (any key when
    /// the badge totals every key).
    void RedDotRefresh(const EventSender& sender, const CEvent::RedDotRefresh& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Listens to the store's notices of `ID` (while shown).
    void Listen();
    /// Shows `num` (see `SetRedDotInfo`).
    void Show(int32_t num);
    /// Shows a total, clamped to the count's range.
    void ShowTotal(int64_t total);

    eng::Subscription heard_;  ///< the store's notices of `heardID_`, while shown
};

}  // namespace wendle
