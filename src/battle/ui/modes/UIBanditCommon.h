// What the bandit list row and the bandit summon and join dialogs draw alike: the hit-point marks, the name, the
// participant count and the token picture of a bandit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonBandit;
struct JCBanditData;
struct JCItemData;

namespace bandit_ui {

inline constexpr int kHatCount = 12;  ///< marks a bandit view clones
inline constexpr const char* kBanditAtlas = "Assets/ArtResources/Textures/Atlas/Bandit/";  ///< token pictures
inline constexpr const char* kCommonAtlas = "Assets/ArtResources/Textures/Atlas/Common/";  ///< button pictures

/// Twelve clones of `hat` under `parent` (nothing without either).
[[nodiscard]] std::vector<eng::Ref<eng::Image>> MakeHats(eng::Image* hat, eng::SceneObject* parent);
/// The hit points the participants took, summed.
[[nodiscard]] int64_t LostHp(const CJsonBandit& bandit);
/// Mark i is shown below `hp`, its cross "imgX" exactly when `lost` is not 0 and i < `lost`.
void DrawHats(const std::vector<eng::Ref<eng::Image>>& hats, int32_t hp, int64_t lost);
/// Hides every mark.
void HideHats(const std::vector<eng::Ref<eng::Image>>& hats);
/// Whether mark `i`'s cross shows.
[[nodiscard]] bool Crossed(const eng::Image& hat);
/// The bandit's name in its quality's colour, the participants against the row's limit and the token picture.
void DrawHead(const CJsonBandit& bandit, const JCBanditData& config, eng::Text* name, eng::Text* count,
              eng::Image* icon);
/// "bandit_icon_" and the token id, with "_EN" unless the language is Chinese.
[[nodiscard]] std::string IconSprite(const JCBanditData& config);
/// Whether the own player id is a key of the record's participants.
[[nodiscard]] bool SelfJoined(const CJsonBandit& bandit);
/// Whether the own player id is a key of the alliance's bandit map (the player's own bandit stands).
[[nodiscard]] bool SelfHasBandit();

/// Whether `item` equals an item of `rare` in `id`, `type` and `number`.
[[nodiscard]] bool IsRare(const JCItemData& item, const std::vector<JCItemData>& rare);
/// One reward icon per item of `items`: a clone of `cell` under `parent`, shown, whose "UICommonReward" (the cell's
/// own component when `cell` is one, else its child of that name) shows the item with its count as a range and the
/// rare label of a rare item. The clones are added to `made`.
void DrawRewards(const std::vector<JCItemData>& items, const std::vector<JCItemData>& rare, eng::SceneObject* cell,
                 eng::SceneObject* parent, std::vector<eng::Ref<eng::SceneObject>>& made);
/// Destroys the objects of `made` and empties it.
void DestroyAll(std::vector<eng::Ref<eng::SceneObject>>& made);

/// A fight against `bandit` after the dialogs' checks, in order: already fought ("bandit_tips4"), the participant
/// limit of its row reached ("bandit_tips25"), no fighter in the player's battle copy (a message); otherwise the
/// bandit is stored as the one clicked and the battle request goes to the battle manager. Heroes count as fighters
/// when `heroesCount`.
void Fight(const CJsonBandit& bandit, int64_t enemyId, int32_t banditCardId, bool heroesCount);

/// The layout rows of a hit-point mark template at `path` with its cross "imgX".
[[nodiscard]] std::vector<eng::WidgetRow> HatRows(const std::string& path, bool inactive);
/// The layout rows of a reward icon (a `UICommonReward`) at `path`, its count and its rare label (hidden) wired.
[[nodiscard]] std::vector<eng::WidgetRow> RewardRows(const std::string& path, bool inactive);

}  // namespace bandit_ui
}  // namespace wendle
