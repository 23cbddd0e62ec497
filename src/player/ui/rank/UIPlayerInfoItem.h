// The player card of the ranking dialog: level, name, alliance, honour, battle and reinforcement counts, the
// achievements as a list, and the buttons to visit the player and to open the alliance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

struct CJsonPlayer;
class ScrollViewFiller;

/// A component of the ranking dialog's layout that finds its widgets by name below itself. It subscribes to
/// nothing: the dialog refreshes it.
class UIPlayerInfoItem final : public eng::Component {
public:
    /// The card's widget rows under `path` (the card's own row first), for a host dialog's table.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Fills the card; a null player changes nothing.
    void SetShow(std::shared_ptr<CJsonPlayer> player);
    /// `_OnClickVisit`: asks for the player's visit data and, when it comes, starts the visit.
    void OnClickVisit();
    /// `_OnClickUnion`: opens the player's alliance.
    void OnClickUnion();

    [[nodiscard]] const std::shared_ptr<CJsonPlayer>& Player() const { return _pInfo; }

    eng::Ref<eng::Text> _txtUserLv;
    eng::Ref<eng::Text> _txtUserName;
    eng::Ref<eng::Image> _imgUnionIcon;
    eng::Ref<eng::Text> _txtUnionName;
    eng::Ref<eng::Text> _txtScore;  ///< honour
    eng::Ref<eng::Text> _txtGJ;     ///< attack victories
    eng::Ref<eng::Text> _txtFS;     ///< defence victories
    eng::Ref<eng::Text> _txtJB;     ///< reinforcements sent
    eng::Ref<eng::Text> _txtSB;     ///< reinforcements received
    eng::Ref<eng::Button> _btnVisit;
    eng::Ref<eng::Button> _btnUnion;
    eng::Ref<ScrollViewFiller> _svf;   ///< the achievement list
    eng::Ref<eng::SceneObject> _item;  ///< the achievement row template

protected:
    void Awake() override;

private:
    /// `_InitUI`: finds the widgets and binds the two buttons, once.
    void InitUI();
    [[nodiscard]] eng::SceneObject* Find(const std::string& name) const;

    std::shared_ptr<CJsonPlayer> _pInfo;  ///< the player shown
};

}  // namespace wendle
