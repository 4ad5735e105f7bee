// Default options of the sanitizer runtimes, linked into every program of
// the sanitizer build; ASAN_OPTIONS and UBSAN_OPTIONS still override them.

extern "C" const char *__asan_default_options()
{
    return ASAN_DEFAULTS;
}

extern "C" const char *__ubsan_default_options()
{
    return UBSAN_DEFAULTS;
}
