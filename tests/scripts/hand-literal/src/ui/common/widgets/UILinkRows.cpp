// The link's own code looks its names up.
eng::SceneObject* UILinkRows::First(UILink& link) { return link.Get("goFirst"); }
