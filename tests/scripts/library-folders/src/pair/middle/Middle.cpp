// A source of a folder the library does not name.
