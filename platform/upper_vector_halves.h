// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing the upper halves of the 256-bit vector registers.
#pragma once

namespace quarnex {

// Code that uses 256-bit AVX registers (the toolkit's string, image and text
// functions) can leave their upper halves in use; the core's SSE arithmetic then
// pays a state transition on every switch to and from such code, which makes it
// run two to three times slower on many x86 processors. Clearing them changes no
// value.
inline void ClearUpperVectorHalves() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) asm volatile("vzeroupper" ::: "memory");
#endif
}

// Clears them when the scope is left: for functions that call into the toolkit in
// the middle of a frame.
class UpperVectorHalvesClearedOnExit {
  public:
    UpperVectorHalvesClearedOnExit() = default;
    UpperVectorHalvesClearedOnExit(const UpperVectorHalvesClearedOnExit&) = delete;
    UpperVectorHalvesClearedOnExit& operator=(const UpperVectorHalvesClearedOnExit&) = delete;
    ~UpperVectorHalvesClearedOnExit() { ClearUpperVectorHalves(); }
};

}  // namespace quarnex
