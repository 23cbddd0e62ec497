// The battle panel that slides in when the attacker places a hero: portrait, name, cards, suit and exclusive skill.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ui/hud/BattleHeroInfoCache.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;

/// Queues hero placements and shows them one at a time, each as a 1.5 s slide-in. Its alpha group is the one on its
/// own object.
class UIBattleHeroInfo : public eng::Component {
public:
    static constexpr int32_t kSuitPieces = 4;  ///< pieces of one suit that make its skill

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;                 ///< portrait
    eng::Ref<eng::Text> _txtName;                  ///< name, coloured by quality
    eng::Ref<eng::SceneObject> _goRoot;            ///< parent of the card items
    eng::Ref<eng::SceneObject> _item;              ///< card item template; its child "HeroEquipItem" is the card
    eng::Ref<eng::SceneObject> _goSuitSkill;       ///< children "imgIcon" and "txtDesc"
    eng::Ref<eng::SceneObject> _goExclusiveSkill;  ///< children "imgIcon" and "txtDesc"

    eng::Vector3 _moveOffset{-280, 0, 0};  ///< slide-in offset from home

    /// Queues the placement `evt` with the hero's cards.
    void DisplayHeroInfo(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& evt,
                         std::vector<std::shared_ptr<HeroCardData>> list);
    /// The widget rows of a made layout with this panel at `at`: the panel, its item template with the children the
    /// fill looks up by name and its skill rows with theirs (for a dialog's widget table).
    [[nodiscard]] static std::vector<eng::WidgetRow> WidgetRows(const std::string& at);
    /// Puts the panel off to the left of its home; the queue, the tweens and the alpha stay.
    void Hide();

    [[nodiscard]] size_t Queued() const { return _cacheList.size(); }
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    /// The entry on show, if any.
    [[nodiscard]] const std::optional<BattleHeroInfoCache>& Current() const { return _curCache; }
    [[nodiscard]] eng::CanvasGroup* AlphaGroup() const { return group_.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show(BattleHeroInfoCache cache);
    void ShowSuitSkill(int64_t instanceId);
    void ShowExclusiveSkill(const HeroData& hero);
    void Play();

    std::vector<std::shared_ptr<HeroCardData>> _cardList;  ///< cards of the entry on show
    eng::Vector3 _original;                                ///< home local position
    bool _needPlay = false;                                ///< something worth showing was filled in
    std::deque<BattleHeroInfoCache> _cacheList;            ///< the queue
    std::optional<BattleHeroInfoCache> _curCache;          ///< entry on show
    bool _isPlaying = false;                               ///< a slide-in runs
    eng::Ref<eng::CanvasGroup> group_;                     // the panel's alpha group
};

}  // namespace wendle
