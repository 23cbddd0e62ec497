// A card slot of the conversion panel: the source, the random-result placeholder or the chosen target.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroCardData;
class HeroCardItem;

/// A component on each of the panel's three slots. The empty picture and the choose button call the owner's action,
/// with no card or with the slot's card. Hiding the slot forgets its card.
class TCHeroItemInfo : public eng::Component {
public:
    using Action = std::function<void(const std::shared_ptr<HeroCardData>&)>;

    static constexpr int32_t kSource = 1;       ///< the source slot
    static constexpr int32_t kPlaceholder = 2;  ///< the random result
    static constexpr int32_t kTarget = 3;       ///< the chosen target

    /// The slot's widgets below `path`, its own object's row first.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Kind 2: the random-result look; a card: shown (named as a target for kind 3); none: the empty look.
    void SetInfo(int32_t itemType, std::shared_ptr<HeroCardData> heroCardData, Action action);
    /// Forgets the card.
    void Clear();

    [[nodiscard]] const std::shared_ptr<HeroCardData>& heroCardData() const { return _heroCardData; }
    [[nodiscard]] bool IsFull() const;
    [[nodiscard]] std::string NameText() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void FindParts();
    void OnClickChooseNull();
    void OnClickChooseC();

    eng::Ref<eng::Button> _button;  ///< the empty-slot picture
    eng::Ref<eng::SceneObject> _nodeFull;
    eng::Ref<HeroCardItem> _heroCardItem;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Button> _btnChoose;
    int32_t _itemType = 0;
    std::shared_ptr<HeroCardData> _heroCardData;
    Action _action;
    bool found_ = false;
};

}  // namespace wendle
