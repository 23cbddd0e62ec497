// The explanation dialogs with a title and a text, opened with their payload in the context.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The payload of `UINoticeDialog`.
struct NoticeDialogData {
    std::string title;  ///< the title
    std::string desc;   ///< the text

    NoticeDialogData() = default;
    NoticeDialogData(std::string t, std::string d) : title(std::move(t)), desc(std::move(d)) {}
};

/// The payload of `UINoticeTopDialog`.
struct NoticeDialogTopData {
    std::string title;  ///< the title
    std::string desc;   ///< the text

    NoticeDialogTopData() = default;
    NoticeDialogTopData(std::string t, std::string d) : title(std::move(t)), desc(std::move(d)) {}
};

/// What the two notice dialogs share: shown with a payload of `Data` (or a shared pointer to
/// one) as the context's `customContex`, else they log and dispose themselves; the close
/// button disposes them. Each concrete class is a dialog type of its own.
template <class Data>
class NoticeDialog : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    eng::Text* _txtTitle = nullptr;  ///< "txtTitle"
    eng::Text* _txtDesc = nullptr;   ///< "txtDesc"
    std::optional<Data> _showParam;  ///< the payload shown

    /// The bound widget table of the concrete dialog `Self`: every widget name written once.
    template <class Self>
    [[nodiscard]] static const std::vector<BoundWidget<Self>>& Bindings();
};

/// The notice dialog of the `FREE_UI` band.
class UINoticeDialog final : public NoticeDialog<NoticeDialogData> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UINoticeDialog";  ///< layout

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

extern template class NoticeDialog<NoticeDialogData>;
extern template class NoticeDialog<NoticeDialogTopData>;

}  // namespace wendle
