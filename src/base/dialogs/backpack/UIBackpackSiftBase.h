// The base of the backpack's two filter panels: the entries handed in, the result and its event.
#pragma once

#include "base/dialogs/backpack/UIBackpackRowItemData.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
}

namespace wendle {

/// A filter panel: opened on a tab's entries, it sends what matches its choices as
/// `CEvent.BackpackSift`.
class UIBackpackSiftBase : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnConfirmSift;  ///< the confirm button

    /// Opens the panel on a tab's entries: the result is emptied, then `OnShow`.
    void Show(BackpackEntries bagItemData);
    /// Fires `CEvent.BackpackSift` with `siftData`, or with the panel's result when null.
    virtual void OnClickSift(const BackpackEntries* siftData);

    [[nodiscard]] const BackpackEntries& BagItemData() const { return _bagItemData; }
    [[nodiscard]] const BackpackEntries& SiftData() const { return _siftData; }

protected:
    void Awake() override;
    virtual void OnAwake() = 0;
    virtual void OnShow() = 0;

    BackpackEntries _bagItemData;  ///< the entries handed in when the panel opened
    BackpackEntries _siftData;     ///< the panel's result
};

}  // namespace wendle
