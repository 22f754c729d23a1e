// The leak checker asks for this. Fontconfig links its patterns by offsets, so what it still holds looks lost.
extern "C" [[gnu::weak]] const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
