// The month card's daily pop-up: a reminder to buy a month card.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The hall's month-card face. It marks the day on creation, so an opened face counts for the day however it is
/// left; its skip button drops the rest of the hall's pop-ups and opens the month-card dialog.
class UIFaceMonthCard final : public SingleInstanceUI<UIFaceMonthCard> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/MonthCard/UIFaceMonthCard";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }

    /// "btnClose": destroys the face.
    void OnClickClose() { Dispose(); }  ///< `_OnClickClose`
    /// "btnSkip": stops the hall's pop-ups, destroys the face and opens `UIMonthlyPassDialog`.
    void OnClickSkip();  ///< `_OnClickSkip`

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Binds the buttons, marks `MonthCardFace` for today and sets `Instance`.
    void Awake() override;
};

}  // namespace wendle
