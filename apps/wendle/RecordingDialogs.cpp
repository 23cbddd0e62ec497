// The dialogs that note what a road opens by name and the purchase offers, and their installation for a road.
#include "RecordingDialogs.h"

#include <any>
#include <string>

#include "RoadSteps.h"
#include "ui/shared/UIBuySomething.h"

namespace wendle::app {

void RecordingDialogs::OpenUI(std::string_view name, const DialogContext* context, bool needwait) {
    opened.emplace_back(name);
    if (name == "UIBuySomething" && context) {
        if (const auto* offer = std::any_cast<std::shared_ptr<BuySomethingData>>(&context->customContex)) {
            offers.push_back(*offer);
        }
    }
    ForwardingDialogs::OpenUI(name, context, needwait);
}

bool RecordingDialogs::ShowsOffer(size_t offer) const {
    const UIBuySomething* buy = RoadSteps::Dialog<UIBuySomething>();
    return buy && offer < offers.size() && RoadSteps::TextOf(buy->txtCost) == std::to_string(offers[offer]->cost);
}

ScopedRecordingDialogs::ScopedRecordingDialogs()
    : inner_(DialogsPort::Current()), recorder_(std::make_shared<RecordingDialogs>(inner_)) {
    DialogsPort::Install(recorder_);
}

ScopedRecordingDialogs::~ScopedRecordingDialogs() { DialogsPort::Install(inner_); }

}  // namespace wendle::app
