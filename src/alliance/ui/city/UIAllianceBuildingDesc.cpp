// The alliance building's level table: its widgets, headers and rows.
#include "alliance/ui/city/UIAllianceBuildingDesc.h"

#include <any>
#include <string>
#include <utility>

#include "alliance/ui/city/UIAllianceBuildingBuffItem.h"
#include "base/buildings/AllianceBuildingData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr const char* kTitle = "txtTitle";         ///< the title
constexpr const char* kHeaders = "goHeaders";      ///< the headers' node
constexpr const char* kContent = "goBuffContent";  ///< the buffs' parent

/// The header template, and the buff row template.
std::string Header() { return std::string(kHeaders) + "/goTitle"; }
// A path from the content node down, so the template is looked up as that node's child:
// goBuffContent/goBuffItem.
std::string BuffRow() { return std::string(kContent) + "/goBuffItem"; }

}  // namespace

// The dialog's widgets, each named once: the title, the hidden header template among the headers, the hidden row
// template in its content, and the three ways out.
const BindTable<UIAllianceBuildingDesc>& UIAllianceBuildingDesc::Bindings() {
    using U = UIAllianceBuildingDesc;
    // Built once, on the first call, and shared by every later one. The return button, the close
    // button and the mask all end in Dispose.
    static const BindTable<U> table{
        Bind::Text(kTitle, &U::_txtTitle),          Bind::Text(Header(), &U::_goTitle),
        Bind::Object(kContent, &U::_goBuffContent), Bind::Part(BuffRow(), &U::_goBuffItem),
        Bind::OnClick("btnReturn", &U::Dispose),    Bind::OnClick("btnClose", &U::Dispose),
        Bind::OnClick("imgMask", &U::Dispose),
    };
    return table;
}

// How the widgets are laid out: the headers' node, and the header and buff row templates saved hidden.
const LayoutHintTable& UIAllianceBuildingDesc::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow header = HiddenHint(Header());
        eng::WidgetRow row = HiddenHint(BuffRow());
        return LayoutHintTable{HintFor(kTitle), eng::WidgetRow{kHeaders, eng::WidgetKind::Go, {}}, std::move(header),
                               std::move(row)};
    }();
    return hints;
}

// Passes the same widget paths twice, as bindings and as layout hints; both tables build them from
// the constants above, so a renamed node has to be changed in one place only.
void UIAllianceBuildingDesc::RegisterClass() {
    RegisterBoundWithHints<UIAllianceBuildingDesc, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceBuildingDesc::Awake() {
    SingleInstanceUI::Awake();
    // The templates are only patterns for the headers and rows.
    if (_goTitle) {
        _goTitle->SetActive(false);
    }
    if (_goBuffItem) {
        _goBuffItem->GameObject().SetActive(false);
    }
}

void UIAllianceBuildingDesc::OnUIEnable() {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // The type must match exactly: a shared_ptr to AllianceBuildingData, not to a base class.
    const auto* payload =
        uicontext ? std::any_cast<std::shared_ptr<AllianceBuildingData>>(&uicontext->customContex) : nullptr;
    if (!payload || !*payload) {
        return;
    }
    // Stored before ShowContent, which reads only this field. Holding the shared_ptr also keeps
    // the building alive while _buffData points into it.
    _showBuildingData = *payload;
    ShowContent();
}

void UIAllianceBuildingDesc::ShowContent() {
    if (!_showBuildingData) {
        return;
    }
    if (_txtTitle) {
        _txtTitle->SetText(_showBuildingData->GetSelfNameLv());
    }
    // Fetched again on each call, so the raw pointer belongs to the building now shown and not to
    // the one before.
    _buffData = _showBuildingData->GetBuildingBuffData();
    // Both steps below rely on this check: InitTitle takes the first row with front(), which needs
    // a table that is not empty.
    if (_buffData && !_buffData->empty()) {
        InitTitle();
        InitBuffList();
    }
}

// The first row's entry count sets the number of columns. With 3 entries the loop runs i = 1, 2, 3
// and writes LV.1, LV.2 and LV.3; the later rows are not asked for their length.
void UIAllianceBuildingDesc::InitTitle() {
    for (eng::SceneObject* header : _listTitleItem) {
        header->SetActive(false);
    }
    const size_t levels = _buffData->front().buffData.size();
    for (size_t i = 1; i <= levels; ++i) {
        // Levels count from 1 and the list from 0, so level 2 uses header 1.
        eng::SceneObject* header = i <= _listTitleItem.size() ? _listTitleItem[i - 1] : nullptr;
        if (!header) {
            // Cloned beside the template, under the same parent, so the headers share one node.
            header = _goTitle
                         ? eng::Instantiate(*_goTitle, _goTitle->parent() ? &_goTitle->parent()->transform() : nullptr)
                         : nullptr;
            if (!header) {
                return;
            }
            _listTitleItem.push_back(header);
        }
        // Needed for reused headers, which were hidden at the top, as well as for new copies of
        // the hidden template.
        header->SetActive(true);
        if (auto* label = header->GetComponentInChildren<eng::Text>(true)) {
            label->SetText(text::Format("LV.{0}", static_cast<int64_t>(i)));
        }
    }
}

void UIAllianceBuildingDesc::InitBuffList() {
    // Hides the rows of an earlier, longer table; those needed again are switched back on below.
    for (UIAllianceBuildingBuffItem* row : _listBuffItem) {
        row->GameObject().SetActive(false);
    }
    for (size_t i = 0; i < _buffData->size(); ++i) {
        UIAllianceBuildingBuffItem* row = i < _listBuffItem.size() ? _listBuffItem[i] : nullptr;
        if (!row) {
            eng::SceneObject* copy = _goBuffItem && _goBuffContent
                                         ? eng::Instantiate(_goBuffItem->GameObject(), &_goBuffContent->transform())
                                         : nullptr;
            // If no copy can be made the loop ends here, and the rows already filled stay visible.
            row = copy ? copy->GetComponent<UIAllianceBuildingBuffItem>() : nullptr;
            if (!row) {
                return;
            }
            _listBuffItem.push_back(row);
        }
        row->GameObject().SetActive(true);
        // Widget i always shows entry i of the table. Show refills title and cells completely, so
        // a reused row needs no clearing first.
        row->Show((*_buffData)[i]);
    }
}

}  // namespace wendle
