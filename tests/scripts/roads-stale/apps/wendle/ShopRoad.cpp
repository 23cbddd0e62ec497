// A road that now presses its row through the presser.
int Run(RoadSteps& steps) { return steps.Press("UIShop/goList/#0/btnBuy") ? 0 : 1; }
