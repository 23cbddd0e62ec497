// An inner library's header.
