// The binder itself looks its rows up by name.
inline eng::SceneObject* Root(UILink* link) { return link->Get("goRoot"); }
