// The interface of every tutorial action and of the lesson views that act like one.
#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/routine/Routine.h"

namespace wendle {

/// What a tutorial node runs: `Action()` makes a fresh routine, which the node runs to its end. The routine refers
/// back to its record, which only reads its fields, so one record can run any number of times. The field table
/// lets a stored lesson restore its records by class.
class IDataSet {
public:
    virtual ~IDataSet() = default;

    /// A new routine doing the record's work.
    [[nodiscard]] virtual eng::Routine Action() = 0;

    /// The field table of the base (generated).
    [[nodiscard]] static const eng::json::RecordInfo& Schema();
    /// The field table of the object's own class (generated for each derived record).
    [[nodiscard]] virtual const eng::json::RecordInfo& GetSchema() const;

protected:
    IDataSet() = default;
    IDataSet(const IDataSet&) = default;
    IDataSet& operator=(const IDataSet&) = default;
};

}  // namespace wendle
