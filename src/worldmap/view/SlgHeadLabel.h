// The call through which a map object's head label is filled from the object's record.
#pragma once

namespace wendle {

/// Implemented by the head label of each kind of map object for that kind's record; the visual managers call it
/// when the object comes into view and again whenever its record changes.
template <class Record>
class SlgHeadLabel {
public:
    SlgHeadLabel(const SlgHeadLabel&) = delete;
    SlgHeadLabel& operator=(const SlgHeadLabel&) = delete;

    /// Fills the label from `record`.
    virtual void InitializeHead(const Record& record) = 0;

protected:
    SlgHeadLabel() = default;
    virtual ~SlgHeadLabel() = default;
};

}  // namespace wendle
