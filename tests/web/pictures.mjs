// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing the work area's pictures outside the boxes where text is drawn.
import fs from "node:fs";
import { PNG } from "pngjs";

export const kWidth = 800;
export const kHeight = 600;

// RGBA bytes of a PNG file.
export function readPng(path) {
  const png = PNG.sync.read(fs.readFileSync(path));
  if (png.width !== kWidth || png.height !== kHeight) {
    throw new Error(`${path} is ${png.width} x ${png.height}, not the work area`);
  }
  return png.data;
}

export function writePng(path, rgba) {
  const png = new PNG({ width: kWidth, height: kHeight });
  png.data = Buffer.from(rgba);
  fs.writeFileSync(path, PNG.sync.write(png));
}

// A mask of the work area's pixels: true inside any box [left, top, right, bottom).
export function textMask(boxes) {
  const mask = new Uint8Array(kWidth * kHeight);
  for (const [left, top, right, bottom] of boxes) {
    for (let y = Math.max(0, top); y < Math.min(kHeight, bottom); ++y) {
      mask.fill(1, y * kWidth + Math.max(0, left), y * kWidth + Math.min(kWidth, Math.max(0, right)));
    }
  }
  return mask;
}

// How many pixels differ outside the mask, the first `most` of them as "x,y", and
// how many pixels were compared.
export function differencesOutside(a, b, mask, most = 10) {
  const first = [];
  let count = 0;
  let compared = 0;
  for (let i = 0; i < kWidth * kHeight; ++i) {
    if (mask[i]) continue;
    ++compared;
    const k = 4 * i;
    if (a[k] !== b[k] || a[k + 1] !== b[k + 1] || a[k + 2] !== b[k + 2]) {
      if (count++ < most) first.push(`${i % kWidth},${Math.floor(i / kWidth)}`);
    }
  }
  return { count, first, compared };
}
