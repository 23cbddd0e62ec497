// The year-beast team shown in the main dialog: the member cells the layout assigns, filled from the team table.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "net/messages/ActivityMessages.gen.h"

namespace wendle {

class NianPlayerInfoCell;

/// A page component of the main dialog; it never adds cells of its own.
class NianPlayerInfoNode : public eng::Component {
public:
    static constexpr size_t kFullTeam = 3;  ///< a team of three is full

    /// The team members in id order, one a cell; the cells past the members show their empty view.
    void SetInfo();
    /// Starts every cell's firecracker.
    void PlayEffect();
    /// Whether a full team has every member at the event's top score.
    [[nodiscard]] bool isMaxScore() const;

    std::vector<eng::Ref<NianPlayerInfoCell>> cells;  ///< assigned by the layout

    [[nodiscard]] const std::vector<YearBeastTeamData>& List() const { return _list; }
    /// Declares the component type and its `cells` field (once).
    static bool Shipped();

private:
    std::vector<YearBeastTeamData> _list;
};

}  // namespace wendle
