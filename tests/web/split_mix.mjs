// SPDX-License-Identifier: GPL-3.0-or-later
// SplitMix64, as tests/support/split_mix.h draws it: the same numbers from the
// same seed in every test, in integer arithmetic only.
const kMask = (1n << 64n) - 1n;

export class SplitMix {
  constructor(seed) {
    this.state = BigInt(seed) & kMask;
  }

  next() {
    this.state = (this.state + 0x9e3779b97f4a7c15n) & kMask;
    let z = this.state;
    z = ((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n) & kMask;
    z = ((z ^ (z >> 27n)) * 0x94d049bb133111ebn) & kMask;
    return z ^ (z >> 31n);
  }

  // A whole number from 0 up to n - 1.
  below(n) {
    return Number(this.next() % BigInt(n));
  }
}
