// Test support of the item tests: texts that show their key, and scripted manager look-ups that note every call.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"
#include "config/items/JCProp.gen.h"
#include "foundation/design/LocalizationBridge.h"
#include "support/EngineHarness.h"

namespace wendle::test {

/// A model that answers with fixed texts.
class FixedModel : public ItemModel {
public:
    explicit FixedModel(std::string tag) : tag_(std::move(tag)) {}
    [[nodiscard]] std::string Name() const override { return tag_ + ".name"; }
    [[nodiscard]] std::string Des() const override { return tag_ + ".des"; }
    [[nodiscard]] std::string Icon() const override { return tag_ + ".icon"; }
    [[nodiscard]] std::string IconRoot() const override { return tag_ + ".root"; }
    [[nodiscard]] std::string GetShowAttrStr(int32_t level, int32_t quality) const override {
        return "+" + std::to_string(level) + "/" + std::to_string(quality);
    }

private:
    std::string tag_;
};

/// A hero card with a target text and two lines.
class FixedCard : public HeroCardModel {
public:
    [[nodiscard]] std::string TargetDesc() const override { return "target;"; }
    [[nodiscard]] std::vector<std::string> Desc() const override { return {"a", "b"}; }
};

/// Look-ups that answer from their maps and note the icon kinds and pop-ups asked for.
class ScriptedLookups : public ItemLookups {
public:
    std::map<int32_t, std::shared_ptr<ItemModel>> props, units, weapons;  ///< models by id
    std::map<int32_t, std::shared_ptr<const JCPropData>> propConfigs;     ///< prop rows by id
    std::map<int32_t, std::string> equipNames;                            ///< equipment name keys by id
    std::map<int32_t, SlgSoldierView> soldiers;                           ///< soldier rows by id
    bool cards = false;                                                   ///< answer hero cards
    std::vector<std::string> calls;                                       ///< icon look-ups and pop-ups, in order

    std::shared_ptr<ItemModel> GetOncePropData(int32_t id) override { return Find(props, id); }
    std::shared_ptr<const JCPropData> GetPropConfig(int32_t id) override { return Find(propConfigs, id); }
    std::shared_ptr<ItemModel> GetOnceUnitData(int32_t id) override { return Find(units, id); }
    std::shared_ptr<ItemModel> GetOnceWeaponData(int32_t id) override { return Find(weapons, id); }
    std::optional<std::string> GetHeroEquipCfgName(int32_t id) override {
        auto it = equipNames.find(id);
        return it == equipNames.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::optional<SlgSoldierView> GetUnitConfig(int32_t id) override {
        auto it = soldiers.find(id);
        return it == soldiers.end() ? std::nullopt : std::optional<SlgSoldierView>(it->second);
    }
    std::shared_ptr<HeroCardModel> HeroCardData(const CItemData& item) override {
        calls.push_back("card " + std::to_string(item.ID));
        return cards ? std::make_shared<FixedCard>() : nullptr;
    }
    void ShowHeroCardDesc(eng::Vector3 pos, const std::shared_ptr<HeroCardModel>& data) override {
        calls.push_back("pop-up at " + std::to_string(static_cast<int>(pos.x)) + (data ? " with card" : ""));
    }
    std::string GetPaintNameFromType(int32_t type, int32_t id) override {
        calls.push_back("paint " + std::to_string(type) + "," + std::to_string(id));
        return "paint" + std::to_string(type);
    }
    std::string GetPathRootFromType(int32_t type, int32_t id) override {
        calls.push_back("root " + std::to_string(type) + "," + std::to_string(id));
        return "root" + std::to_string(type);
    }

private:
    template <class M>
    static typename M::mapped_type Find(const M& m, int32_t id) {
        auto it = m.find(id);
        return it == m.end() ? nullptr : it->second;
    }
};

/// An engine, texts that answer "<key>" (or "" for keys in `missing`) noting each key asked for,
/// and scripted look-ups; all of it goes with the harness's reset of the global state.
class ItemFixture {
public:
    ItemFixture() : lookups(std::make_shared<ScriptedLookups>()) {
        ItemLookups::Install(lookups);
        LocalizationBridge::Install(
            [this](std::string_view key, bool showKey) {
                keys.emplace_back(key);
                shown.push_back(showKey);
                return "<" + std::string(key) + ">";
            },
            nullptr);
    }

    eng::test::EngineHarness h;                // engine for the random source; resets global state
    std::shared_ptr<ScriptedLookups> lookups;  // installed look-ups
    std::vector<std::string> keys;             // text keys asked for, in order
    std::vector<bool> shown;                   // the show-key flag of each
};

/// A config item row.
inline JCItemData Item(int32_t type, int32_t id, int64_t number = 1, int32_t quality = 0, int32_t lev = 0) {
    JCItemData row;
    row.type = type;
    row.id = id;
    row.number = number;
    row.quality = quality;
    row.lev = lev;
    return row;
}

}  // namespace wendle::test
