// What a hall corner group asks of each button it clones: show or hide it, and fill it from a function.
#pragma once

namespace wendle {

class FunctionData;

/// A button of a hall corner group: the general function button and the medal button implement it.
class IHallMainBtn {
public:
    virtual ~IHallMainBtn() = default;
    /// Shows or hides the button's object.
    virtual void SetActive(bool active) = 0;
    /// Fills the button from `functionData` (a function of the function table, never null).
    virtual void Show(FunctionData* functionData) = 0;
};

}  // namespace wendle
