// One block of the alliance war's battle grid.
#include "alliance/ui/war/UIAllianceLayouItem.h"

#include <string>
#include <utility>

#include "alliance/ui/war/UIAllianceLayouPlayerItem.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UIAllianceLayouItem>("UIAllianceLayouItem"); });
    return true;
}();

}  // namespace

std::vector<eng::WidgetRow> UIAllianceLayouItem::LayoutRows(const std::string& path, bool inactive) {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {
        UILink::NestedRow(path, {"goSelf", "goTarget", "imgArrow1"}, {"UIAllianceLayouItem"}, inactive),
        {path + "/imgArrow1", K::Img, {}}};
    for (const char* side : {"goSelf", "goTarget"}) {
        const std::string at = path + "/" + side;
        std::vector<std::string> positions;
        for (int32_t key = 1; key <= kPositions; ++key) {
            positions.push_back("goPlayer" + std::to_string(key));
        }
        w.push_back(UILink::NestedRow(at, positions));
        for (const std::string& position : positions) {
            for (eng::WidgetRow& row : UIAllianceLayouPlayerItem::Widgets(at + "/" + position)) {
                w.push_back(std::move(row));
            }
        }
    }
    return w;
}

void UIAllianceLayouItem::InitBase() {
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    auto linkOf = [this](const char* name) -> UILink* {
        eng::SceneObject* o = _uiLink->Get(name);
        return o ? o->GetComponent<UILink>() : nullptr;
    };
    if (eng::SceneObject* arrow = _uiLink->Get("imgArrow1")) {
        _imgBg = arrow->GetComponent<eng::RectTransform>();
    }
    if (_selfPlayer.empty()) {
        InitSide(_selfPlayer, linkOf("goSelf"));
    }
    if (_targetPlayer.empty()) {
        InitSide(_targetPlayer, linkOf("goTarget"));
    }
    for (PositionMap* side : {&_selfPlayer, &_targetPlayer}) {
        for (const auto& [key, item] : *side) {
            if (item) {
                item->GameObject().SetActive(false);
            }
        }
    }
}

void UIAllianceLayouItem::InitSide(PositionMap& side, UILink* link) {
    if (!link) {
        return;
    }
    for (int32_t key = 1; key <= kPositions; ++key) {
        if (auto* item = link->Get<UIAllianceLayouPlayerItem>("goPlayer" + std::to_string(key))) {
            item->InitBase();
            side.insert_or_assign(key, eng::Ref<UIAllianceLayouPlayerItem>(item));
        }
    }
}

void UIAllianceLayouItem::SetIndex(int32_t index) {
    _index = index;
    if (_imgBg) {
        _imgBg->SetLocalEulerAngles(index % 2 == 1 ? eng::Vector3{0, 0, 0} : eng::Vector3{180, 0, 0});
    }
}

void UIAllianceLayouItem::Show(const std::vector<std::shared_ptr<CJsonAllianceBattleState>>& players, bool isSelf) {
    const PositionMap& side = isSelf ? _selfPlayer : _targetPlayer;
    for (const auto& [key, item] : side) {
        if (item) {
            item->GameObject().SetActive(false);
        }
    }
    for (int32_t key = 1; key <= static_cast<int32_t>(players.size()) && key <= static_cast<int32_t>(side.size());
         ++key) {
        UIAllianceLayouPlayerItem* item = Position(isSelf, key);
        if (!item) {
            continue;
        }
        item->GameObject().SetActive(true);
        item->Show(players[static_cast<size_t>(key - 1)], key + kPositions * _index);
    }
}

UIAllianceLayouPlayerItem* UIAllianceLayouItem::Position(bool isSelf, int32_t key) const {
    const PositionMap& side = isSelf ? _selfPlayer : _targetPlayer;
    const auto it = side.find(key);
    return it == side.end() ? nullptr : it->second.get();
}

}  // namespace wendle
