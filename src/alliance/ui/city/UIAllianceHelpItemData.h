// One row of the alliance help list: a help request and the key it is kept under.
#pragma once

#include <memory>
#include <string>

namespace wendle {

struct AllianceHelpData;

/// What a help row shows; made afresh each time the list fills.
class UIAllianceHelpItemData {
public:
    std::string helpKey;                        ///< the request's key in the alliance manager's help table
    std::shared_ptr<AllianceHelpData> svrData;  ///< the request

    /// The requester's member name; empty when he is no member any more or has no name.
    [[nodiscard]] std::string Name() const;
};

}  // namespace wendle
