// Keeps the pictures library non-empty; the pictures themselves are its resources.
