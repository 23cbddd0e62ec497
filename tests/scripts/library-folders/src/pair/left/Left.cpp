// A source of one of the library's folders.
