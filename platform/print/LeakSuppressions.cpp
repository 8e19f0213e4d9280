// fontconfig keeps a few bytes of its parsed configuration unreachable for the life of the
// process; a sanitizer build of anything that prints would report them at exit.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENBY_LSAN_SUPPRESSIONS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QUENBY_LSAN_SUPPRESSIONS)
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
