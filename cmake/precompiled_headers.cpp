// The translation unit of a set of precompiled headers: the headers are its only content.
