// One row of the alliance's state log: a log record turned into a coloured, localized sentence by its kind.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct AllianceStateMsg;

/// A row of the log dialog's list. Each row builds its own table of log kinds; a kind it does not know is shown in
/// green with the record's content as the sentence's key. A row given the record it shows (same `id`) stays as it is.
class UIAllianceStateItem : public eng::Component, public IScrollViewFillItem {
public:
    /// The log kinds.
    enum class StateLogType : int32_t {
        Default = 0,
        Join = 1,
        Leave = 2,
        RankUp = 3,
        RankDown = 4,
        Kick = 5,
        Distribute = 6,
        BuildingUp = 7,
        BuildingCancel = 8,
        BuildingSpeed = 9,
        Contribute = 10,
        BecomeMaster = 11,
        ShopExchange = 12,
    };

    /// One log kind: its sentence's key and colour, and the argument it rewrites.
    struct AllianceLogData {
        StateLogType logType = StateLogType::Default;
        std::string lanKey;            ///< localization key of the sentence
        eng::Color color{0, 1, 0, 1};  ///< text colour

        /// The sentence of `arguments`: for the building kinds the building type at their position becomes the
        /// building's name, for a store exchange the goods id its first reward's name; an argument that cannot be
        /// rewritten (missing, not a decimal number, unknown goods) stays as it is, with one log line.
        [[nodiscard]] std::string GetLogContent(std::vector<std::string> arguments) const;
        /// The localized name of the alliance building type read from `text`: the city's config row's name, or the
        /// text itself as the key when the city has no such building.
        [[nodiscard]] static std::string BuildingName(const std::string& text);
    };

    UIAllianceStateItem();

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtMessage;
    eng::Ref<eng::Text> _txtTime;

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Colours and writes the sentence of the record shown.
    void GetContentInfo();

    [[nodiscard]] const std::shared_ptr<AllianceStateMsg>& ShowMessage() const { return _showMessage; }
    [[nodiscard]] const std::map<std::string, AllianceLogData>& ContentMap() const { return _contentMap; }

private:
    std::map<std::string, AllianceLogData> _contentMap;  ///< log kinds by content key
    std::shared_ptr<AllianceStateMsg> _showMessage;      ///< the record shown
};

}  // namespace wendle
