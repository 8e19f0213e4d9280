// fontconfig keeps a few bytes of its parsed configuration unreachable for the life of the
// process; a sanitizer build of anything that prints would report them at exit.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
