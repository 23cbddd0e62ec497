// An outer library's own source.
