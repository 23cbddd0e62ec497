// A lesson data set that shows or hides one part of the tutorial main screen.
#pragma once

#include "guide/tutorial/IDataSet.h"

namespace wendle {

/// A data set that sets the visibility of one part of the tutorial main screen, and tells both the visibility it
/// asks for and the one the part has now.
class IActiveView : public IDataSet {
public:
    /// The visibility the view asks for.
    [[nodiscard]] virtual bool GetSetValue() const = 0;
    /// Whether the controlled part is visible now; false while the tutorial main screen is closed.
    [[nodiscard]] virtual bool GetCurValue() const = 0;

    /// The field table of the base (generated).
    [[nodiscard]] static const eng::json::RecordInfo& Schema();
    /// The field table of the object's own class (generated for each view).
    [[nodiscard]] const eng::json::RecordInfo& GetSchema() const override;

protected:
    IActiveView() = default;
    IActiveView(const IActiveView&) = default;
    IActiveView& operator=(const IActiveView&) = default;
};

}  // namespace wendle
