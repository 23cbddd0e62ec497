// The cost and resource line.
#include "ui/shared/ResItem.h"

#include <utility>

#include "app/ports/BagMgrPort.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropMgr.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Binds the line's widgets by layout name and fills them in one of two looks: a plain icon through
// SetData and SetBagData, or the item view through SetPropData, SetPropBagData and
// SetPropAndBagData. Each look hides the other's widget, so one line can be refilled either way.
// Amounts pass through SetTextInfo and SetTextColor, which do nothing without a text widget.
// FillTexts keeps the id, name and description that OnClickInfo later reads to choose its pop-up.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = ResItem;
    table.Register<T>(
        "ResItem",
        {ComponentRef<T, eng::Image>(
             "_imgIcon", "Image", [](const T& t) { return t._imgIcon.get(); },
             [](T& t, eng::Image* i) { t._imgIcon = i; }),
         ComponentRef<T, eng::Image>(
             "_imgBg", "Image", [](const T& t) { return t._imgBg.get(); }, [](T& t, eng::Image* i) { t._imgBg = i; }),
         ComponentRef<T, eng::Text>(
             "_txtNum", "Text", [](const T& t) { return t._txtNum.get(); }, [](T& t, eng::Text* x) { t._txtNum = x; }),
         ComponentRef<T, eng::Button>(
             "_btnInfo", "Button", [](const T& t) { return t._btnInfo.get(); },
             [](T& t, eng::Button* b) { t._btnInfo = b; }),
         ComponentRef<T, UIPropItem>(
             "_propItem", "UIPropItem", [](const T& t) { return t._propItem.get(); },
             [](T& t, UIPropItem* p) { t._propItem = p; })});
}

// Initialising this constant is what hands RegisterType to the type table; nothing reads the value
// itself, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;

constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kRed{1, 0, 0, 1};

}  // namespace

void ResItem::Awake() {
    if (eng::Button* b = _btnInfo.get()) {
        // Clearing first keeps a click from also running handlers added to onClick earlier.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &ResItem::OnClickInfo));
    }
    SetShown(_propItem.get(), false);
}

void ResItem::FillTexts(int32_t id, CItemData& item) {
    _propID = id;
    _desc = item.Des();
    _name = item.Name();
}

// Without the check only the sign decides: -5 is red, 0 and 5 are white. With it the bag's answer
// replaces that colour entirely, so the sign no longer counts here.
void ResItem::ColourAmount(const CItemData& item, bool checkEnough) {
    eng::Color c = item.Number < 0 ? kRed : kWhite;
    if (checkEnough) {
        c = BagMgrPort::Current()->CheckResEnough(item.Type(), item.Number, item.ID) ? kWhite : kRed;
    }
    SetTextColor(c);
}

void ResItem::SetData(const std::shared_ptr<CItemData>& data, bool checkEnough) {
    // A null record leaves the line as it was, including the texts kept for the info button.
    if (!data) {
        return;
    }
    FillTexts(data->ID, *data);
    // An earlier ShowProp may have left the item view on and the icon off, so both are set on each
    // fill.
    SetShown(_propItem.get(), false);
    SetShown(_imgIcon.get(), true);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), data->Icon(), data->IconRoot());
    SetTextInfo(Util::NumberShort(data->Number));
    ColourAmount(*data, checkEnough);
}

// A null record from GetItemData is caught by the overload this calls.
void ResItem::SetData(JCItemData& data, bool checkEnough) { SetData(data.GetItemData(), checkEnough); }

void ResItem::ShowProp(JCItemData& data) {
    SetShown(_imgIcon.get(), false);
    if (UIPropItem* p = _propItem.get()) {
        SetShown(p, true);
        p->Show(data);
        // The item view's own count is turned off because the callers write the amount into
        // _txtNum.
        p->SetCountEnable(false);
        p->SetDescEnable(true);
    }
}

void ResItem::SetPropData(JCItemData& data, bool checkEnough) {
    const std::shared_ptr<CItemData> item = data.GetItemData();
    // Returns before anything is touched, so the icon and item view keep their present state.
    if (!item) {
        return;
    }
    FillTexts(item->ID, *item);
    ShowProp(data);
    SetTextInfo(Util::NumberShort(item->Number));
    ColourAmount(*item, checkEnough);
}

// Sets the view and the amount text only; the text colour and the id, name and description stay as
// the last fill left them.
void ResItem::SetPropBagData(JCItemData& data) {
    ShowProp(data);
    SetTextInfo(Util::NumberShort(BagMgrPort::Current()->GetResNum(data.BigType(), data.id)));
}

void ResItem::SetPropAndBagData(JCItemData& data) {
    // This must run first: it colours the line by the ownership check and writes the needed
    // amount, which the next call replaces with the pair. With 30 owned and 50 needed, a failed
    // check leaves the pair in red.
    SetPropData(data, true);
    SetTextInfo(Util::NumberShort(BagMgrPort::Current()->GetResNum(data.BigType(), data.id)) + "/" +
                Util::NumberShort(data.number));
}

void ResItem::SetBagData(JCItemData& data) {
    _propID = data.id;
    SetShown(_propItem.get(), false);
    SetShown(_imgIcon.get(), true);
    ImageRefHelperExt::SetSpriteFromReward(_imgIcon.get(), data);
    if (const std::shared_ptr<CItemData> item = data.GetItemData()) {
        _desc = item->Des();
        _name = item->Name();
    }
    SetTextInfo(Util::NumberShort(BagMgrPort::Current()->GetResNum(data.BigType(), data.id)));
    // The owned amount is not compared with a price, so white replaces any red from an earlier
    // fill.
    SetTextColor(kWhite);
}

void ResItem::SetTextInfo(const std::string& text) {
    if (eng::Text* t = _txtNum.get()) {
        t->SetText(text);
    }
}

void ResItem::SetTextColor(const eng::Color& colour) {
    if (eng::Text* t = _txtNum.get()) {
        t->SetColor(colour);
    }
}

void ResItem::SetBGEnable(bool enable) {
    if (eng::Image* bg = _imgBg.get()) {
        bg->SetEnabled(enable);
    }
}

void ResItem::OnClickInfo() {
    // An empty description also covers a line that was never filled, whose _propID is still -1.
    if (_desc.empty() || !_showDesc) {
        return;
    }
    const eng::Vector3 anchor = transform().position();
    if (std::shared_ptr<PropData> prop = PropMgr::Instance()->GetPropDataWithDefault(_propID)) {
        UIPopItem::ShowPropDesc(anchor, std::move(prop));
    } else {
        // Without prop data for the id, the pop-up is built from the kept name and description as
        // two Title entries, name first.
        UIPopItem::Show(anchor, std::vector<UIPopItemData>{{UIPopItemData::EUIPopItemData::Title, _name, {}},
                                                           {UIPopItemData::EUIPopItemData::Title, _desc, {}}});
    }
}

}  // namespace wendle
