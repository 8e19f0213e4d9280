#pragma once
// Marks memory that a pool of our own holds but has not given out, so that AddressSanitizer
// reports a use of it; nothing without AddressSanitizer.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENBY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUENBY_ASAN 1
#endif
#ifdef QUENBY_ASAN
#include <sanitizer/asan_interface.h>
#define QUENBY_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define QUENBY_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define QUENBY_POISON(at, size) ((void)(at), (void)(size))
#define QUENBY_UNPOISON(at, size) ((void)(at), (void)(size))
#endif
