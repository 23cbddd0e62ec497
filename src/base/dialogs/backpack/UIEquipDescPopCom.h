// The equipment description of the backpack: title, attribute lines and the suit's progress.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroEquipData;
class HeroEquipItemView;

/// Registered as "UIEquipDescPopCom"; its parts are set in the layout. An attribute line is a
/// copy of `_attrTemp` with the child texts "txtTitle" and "txtDesc".
class UIEquipDescPopCom : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgQuality;             ///< the quality background
    eng::Ref<eng::Text> _txtName;                 ///< the name
    eng::Ref<eng::Text> _txtLevel;                ///< the level
    eng::Ref<eng::Text> _txtStar;                 ///< the stars
    eng::Ref<eng::Text> _txtType;                 ///< the suit's name
    eng::Ref<eng::Text> _txtScore;                ///< the score
    eng::Ref<HeroEquipItemView> _heroEquipItem;   ///< the equipment icon (`HeroEquipItem`), optional
    eng::Ref<eng::Text> _txtBaseTitle;            ///< the base attributes' title
    eng::Ref<eng::Text> _txtUpTitle;              ///< the extra attributes' title
    eng::Ref<eng::Text> _txtSuitInfo;             ///< the suit skill
    eng::Ref<eng::Text> _txtSuitProcess;          ///< the suit's progress
    eng::Ref<eng::SceneObject> _attrTemp;         ///< the line template
    eng::Ref<eng::SceneObject> _goSuitTitle;      ///< the suit title
    eng::Ref<eng::SceneObject> _baseAttrContent;  ///< the base lines
    eng::Ref<eng::SceneObject> _upAttrContent;    ///< the extra lines
    eng::Ref<eng::SceneObject> _goInfoContent;    ///< the whole content

    void Show(const std::shared_ptr<HeroEquipData>& piece);

private:
    std::shared_ptr<HeroEquipData> _showData;      ///< the piece shown
    std::vector<eng::SceneObject*> _listAttrItem;  ///< the lines made so far, shared by both contents
};

}  // namespace wendle
