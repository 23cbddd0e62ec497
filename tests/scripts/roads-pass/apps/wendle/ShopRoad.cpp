// A road that presses through the presser; what only looks like a handler call is none.
// row->OnClickBuy() in a comment is no call.
int Run(RoadSteps& steps) {
    steps.Say("OnClickBuy() is what the press reaches");
    return steps.Press("UIShop/goList/#0/btnBuy") ? 0 : 1;
}
