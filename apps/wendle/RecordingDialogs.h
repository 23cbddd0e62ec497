// The dialogs as the program has them, with each dialog opened by name and each purchase offer noted on the way,
// installed over the current dialogs while a road runs.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ForwardingDialogs.h"

namespace wendle {
class BuySomethingData;
}  // namespace wendle

namespace wendle::app {

/// Notes the names of the dialogs opened by name and the purchase offers ("UIBuySomething"'s context), in order,
/// then passes every call on.
class RecordingDialogs final : public ForwardingDialogs {
public:
    using ForwardingDialogs::ForwardingDialogs;

    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override;

    /// Whether the purchase dialog is shown with offer `offer` (0 the first), by the cost it shows.
    [[nodiscard]] bool ShowsOffer(size_t offer) const;

    std::vector<std::string> opened;                        ///< the dialogs opened by name, in order
    std::vector<std::shared_ptr<BuySomethingData>> offers;  ///< the purchase offers, in order
};

/// Installs a `RecordingDialogs` over the current dialogs while it lives, then puts those back.
class ScopedRecordingDialogs {
public:
    ScopedRecordingDialogs();
    ~ScopedRecordingDialogs();
    ScopedRecordingDialogs(const ScopedRecordingDialogs&) = delete;
    ScopedRecordingDialogs& operator=(const ScopedRecordingDialogs&) = delete;

    RecordingDialogs& operator*() const { return *recorder_; }
    RecordingDialogs* operator->() const { return recorder_.get(); }

private:
    std::shared_ptr<DialogsPort> inner_;
    std::shared_ptr<RecordingDialogs> recorder_;
};

}  // namespace wendle::app
