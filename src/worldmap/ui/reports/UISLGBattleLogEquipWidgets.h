// The hero equipment widgets a report hero card drives, reached by their registered class names: the widgets
// belong to the hero screens, which this library does not link.
#pragma once

#include <memory>
#include <string_view>

namespace eng {
class Component;
class SceneObject;
}  // namespace eng

namespace wendle {

class HeroEquipData;
class HeroSpecialEquipData;

/// Finds the equipment widgets on a card by registered class and calls their registered methods:
/// "HeroEquipItem" with "ResetData"(), "SetData"(HeroEquipData, bool upgradeMark) and "ShowDesc"(bool), and
/// "HeroSpecialEquipItem" with "Show"(HeroSpecialEquipData, bool level, bool quality, bool starBackground,
/// bool redDot). A class or method that is not registered is skipped.
class UISLGBattleLogEquipWidgets {
public:
    UISLGBattleLogEquipWidgets() = delete;

    static constexpr std::string_view kEquipItem = "HeroEquipItem";
    static constexpr std::string_view kSpecialEquipItem = "HeroSpecialEquipItem";

    /// The first component of registered class `typeName` on `root` or below (inactive ones included), or null.
    [[nodiscard]] static eng::Component* Find(eng::SceneObject& root, std::string_view typeName);
    static bool ResetData(eng::Component* item);
    static bool SetData(eng::Component* item, const std::shared_ptr<HeroEquipData>& data, bool upgradeMark);
    static bool ShowDesc(eng::Component* item, bool flag);
    static bool ShowSpecial(eng::Component* item, const std::shared_ptr<HeroSpecialEquipData>& data, bool level,
                            bool quality, bool starBackground, bool redDot);
};

}  // namespace wendle
