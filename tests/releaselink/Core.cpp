// A routine in another unit, so the link has something to inline across files.
int ReleaseLinkAnswer(int n) { return n * 6 + 0; }
