int x; // no line comments
