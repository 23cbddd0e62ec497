// One rule row of the score-rule lists (the staged ranking's and the world-map ranking's): the rule's title and,
// with an explanation, a button to its detail bubble.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {
class Button;
class Text;
struct UiField;
}  // namespace eng

namespace wendle {

/// The row template's component; its references are set in the layout. Each list's row class fills it from its
/// own rule record.
class ScoreRuleRow : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btn;
    eng::Ref<eng::Text> _txtRankNum;
    eng::Ref<eng::Text> _txtRankScore;

    /// Asks the list to open the detail at the button's height.
    void OnBtnClick();
    /// The layout fields, for each row class's registration.
    [[nodiscard]] static std::vector<eng::UiField> Fields();

    [[nodiscard]] const std::string& TitleStr() const { return _titleStr; }
    [[nodiscard]] const std::string& ContentStr() const { return _contentStr; }

protected:
    void Awake() override;
    /// The title of "titleKey" (empty without one); with a "contentKey" the button shows and keeps both texts for the
    /// bubble, without one it hides.
    void ShowRule(const eng::OrderedMap<std::string, std::string>& extraData);

private:
    std::string _titleStr;
    std::string _contentStr;
};

namespace score_rules {

/// Copies `temp` under `content` for each of `rules` (sorted by `id`), shows the copy and has its row `Row` show the
/// rule; the rows made go to `rows`, which first loses (destroying them) the rows of the previous fill.
template <class Row, class Rule>
void Fill(std::vector<const Rule*> rules, Row* temp, eng::SceneObject* content, std::vector<eng::Ref<Row>>& rows) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (Row* row = it->get()) {
            eng::DestroyImmediate(&row->GameObject());
        }
    }
    rows.clear();
    std::stable_sort(rules.begin(), rules.end(), [](const Rule* a, const Rule* b) { return a->id < b->id; });
    if (!temp || !content) {
        return;
    }
    for (const Rule* rule : rules) {
        eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), &content->transform());
        Row* row = copy ? copy->template GetComponent<Row>() : nullptr;
        if (!row) {
            continue;
        }
        copy->SetActive(true);
        row->InitUI(*rule);
        rows.emplace_back(row);
    }
}

}  // namespace score_rules
}  // namespace wendle
