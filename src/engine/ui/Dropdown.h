// A drop-down: a list of options, one chosen, shown in a caption.
#pragma once

#include <string>
#include <vector>

#include "engine/core/UiEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace eng {

class Image;
class Text;

/// Options with a text and an optional sprite; `value` is the chosen index. Headless the
/// list is a state (`IsExpanded`); `SelectOption` stands for a tap on an item.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    /// One option.
    struct OptionData {
        std::string text;  ///< caption text
        SpritePtr image;   ///< caption sprite, or none
    };

    UiEvent<int> onValueChanged;      ///< the chosen index changed
    std::vector<OptionData> options;  ///< in list order

    [[nodiscard]] int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    [[nodiscard]] Text* CaptionText() const { return caption_.get(); }
    void SetCaptionText(Text* t);
    [[nodiscard]] Image* CaptionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* i);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Shows the chosen option in the caption.
    void RefreshShownValue();
    void Show();
    void Hide() { expanded_ = false; }
    [[nodiscard]] bool IsExpanded() const { return expanded_; }
    /// Chooses option `index` from the open list and closes it.
    void SelectOption(int index);

    void OnPointerClick(PointerEventData& e) override;

private:
    void Set(int v, bool notify);

    Ref<Text> caption_;        ///< shows the chosen text
    Ref<Image> captionImage_;  ///< shows the chosen sprite
    int value_ = 0;            ///< chosen index
    bool expanded_ = false;    ///< the list is open
};

}  // namespace eng
