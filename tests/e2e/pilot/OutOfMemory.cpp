// With QUENBY_PILOT_OUT_OF_MEMORY set, the first allocation on a thread after it opened an
// unnamed temporary file outside the registry's folder (the export file's, in Finish) fails
// with std::bad_alloc, as when memory runs out in the middle of a write. Every other
// allocation goes to malloc as before.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <cstdlib>
#include <new>

namespace {

// Read once when the library loads, so the variable must already be in the environment at program
// start; when it is unset, openat never sets failNext.
const bool armed = std::getenv("QUENBY_PILOT_OUT_OF_MEMORY") != nullptr;
// Per thread: only the thread that opened the file gets the failure, and only once, because each
// allocator clears the flag before it throws.
thread_local bool failNext = false;

void* Allocate(std::size_t size) {
  if (failNext) {
    failNext = false;
    throw std::bad_alloc();
  }
  // A zero-size request still gets a distinct pointer by asking malloc for one byte.
  if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (failNext) {
    failNext = false;
    throw std::bad_alloc();
  }
  const auto alignment = static_cast<std::size_t>(align);
  void* memory = nullptr;
  // posix_memalign refuses alignments below sizeof(void*), so smaller ones are raised to it; for
  // example, an alignment of 4 with 8-byte pointers becomes 8.
  if (posix_memalign(&memory, alignment < sizeof(void*) ? sizeof(void*) : alignment,
                     size != 0 ? size : 1) == 0) {
    return memory;
  }
  throw std::bad_alloc();
}

using OpenAt = int (*)(int, const char*, int, ...);

// Whether the folder an unnamed file was opened in is the registry's, which the wizard
// rewrites on its own before the export file is written.
bool InRegistryFolder(int folder, const char* path) {
  char name[4096];
  ssize_t size = -1;
  if (folder == AT_FDCWD) {
    // With AT_FDCWD the path itself names the folder; strnlen caps it at 4095 bytes so the
    // terminator below still fits.
    size = static_cast<ssize_t>(strnlen(path, sizeof name - 1));
    memcpy(name, path, static_cast<size_t>(size));
  } else {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", folder);
    // readlink returns the folder's path without a terminator, hence name[size] below; on failure
    // size stays negative and the folder counts as not the registry's.
    size = readlink(link, name, sizeof name - 1);
  }
  if (size < 0) return false;
  name[size] = '\0';
  const char* last = strrchr(name, '/');
  // Only the last path component is compared, so a folder named registry anywhere counts; a
  // trailing slash leaves an empty component and no match.
  return strcmp(last != nullptr ? last + 1 : name, "registry") == 0;
}

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...) {
  va_list more;
  va_start(more, flags);
  // The mode argument is read only when the flags can carry one; otherwise zero is forwarded.
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(more, mode_t) : 0;
  va_end(more);
  // The next openat in lookup order is found once, on the first call, and reused afterwards.
  static const auto next = reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, "openat"));
  const int opened = next(folder, path, flags, mode);
  // O_TMPFILE spans more than one flag bit, so all of its bits must be present; a failed open
  // never sets failNext.
  if (armed && opened >= 0 && (flags & O_TMPFILE) == O_TMPFILE && !InRegistryFolder(folder, path)) {
    failNext = true;
  }
  return opened;
}

extern "C" int openat64(int folder, const char* path, int flags, ...) {
  va_list more;
  va_start(more, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(more, mode_t) : 0;
  va_end(more);
  // Forwarding to the hooked openat gives both entry points the same check.
  return openat(folder, path, flags, mode);
}

// Every form of new goes through Allocate or AllocateAligned, so the failure hits whichever form
// the thread's next allocation uses.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow forms turn the injected bad_alloc into nullptr instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  try {
    return AllocateAligned(size, align);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  try {
    return AllocateAligned(size, align);
  } catch (...) {
    return nullptr;
  }
}
// All memory here comes from malloc or posix_memalign, so every form of delete releases it with
// free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
