// What the bandit list row and the bandit summon and join dialogs draw alike: the hit-point marks, the name, the
// participant count and the token picture of a bandit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonBandit;
struct JCBanditData;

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

}  // namespace bandit_ui
}  // namespace wendle
