// The shop's steps the road takes.
int OpenShop(RoadSteps& s);
