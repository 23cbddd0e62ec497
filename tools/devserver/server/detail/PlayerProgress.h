// PlayerProgress: what the client changed of its player in this run - the tutorial progress, the feature guides
// shown, a rename and a pending deletion - and how the next login's reply shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonTree.h"

namespace wendle::devserver::detail {

/// Server thread only.
class PlayerProgress {
public:
    /// Keeps what a request of `command` changes (the commands that change nothing are ignored); a body the
    /// protocol refuses is told to `refuse` and not kept.
    void Take(std::string_view command, const eng::json::JsonTree& body, int64_t serverSeconds,
              const std::function<void(const std::string&)>& refuse);
    /// A deletion asked for or cancelled in this run shows on the login account's character of its server.
    void ShowOnAccount(eng::json::JsonTree::Value& account, eng::json::JsonTree::Allocator& a) const;
    /// The tutorial progress, the guides shown and the new name of this run show on the login's player record.
    void ShowOnPlayer(eng::json::JsonTree::Value& player, eng::json::JsonTree::Allocator& a) const;

private:
    void KeepGuideProgress(const eng::json::JsonTree& body, const std::function<void(const std::string&)>& refuse);
    void KeepFeatureNav(const eng::json::JsonTree& body, const std::function<void(const std::string&)>& refuse);
    void KeepName(const eng::json::JsonTree& body);

    std::optional<int64_t> guideProgress_;   // the last tutorial progress the client set
    std::vector<int32_t> featureNav_;        // feature guides the client marked shown
    std::optional<std::string> playerName_;  // the last name the client renamed to
    std::optional<int64_t> unregisterAt_;    // the pending deletion's end (0: cancelled)
};

}  // namespace wendle::devserver::detail
