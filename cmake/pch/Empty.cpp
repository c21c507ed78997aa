// The unit that a set of precompiled headers is made with; the headers are the whole point.
