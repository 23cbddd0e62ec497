// An inner library's source.
