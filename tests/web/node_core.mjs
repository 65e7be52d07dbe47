// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' WebAssembly core (web/core/test_core.cpp) in Node, with a text host
// that measures every character 7 by 14 pixels and draws no glyphs: text pixels
// are the host's own, and the tests compare everything else.
import { createRequire } from "node:module";
import path from "node:path";

const kCharacterWidth = 7;
const kLineHeight = 14;

// The texts the core drew since the last render began.
let drawnTexts = [];

const textHost = {
  setFont() {},
  measure(text) {
    return { width: kCharacterWidth * [...text].length, height: kLineHeight };
  },
  ink(text) {
    return { left: 0, top: 0, right: kCharacterWidth * [...text].length, bottom: kLineHeight };
  },
  draw(text) {
    drawnTexts.push(text);
  },
};

export async function loadTestCore(modulePath) {
  const factory = createRequire(import.meta.url)(path.resolve(modulePath));
  const core = await factory({ quarnexPage: { text: textHost } });

  // Calls `f` with the bytes copied into the core's memory.
  function withBytes(bytes, f) {
    const pointer = core._malloc(Math.max(bytes.length, 1));
    core.HEAPU8.set(bytes, pointer);
    try {
      return f(pointer, bytes.length);
    } finally {
      core._free(pointer);
    }
  }

  return {
    // What qvrtool trace prints: {code, out} with stdout and stderr as one text.
    trace(bytes) {
      const reply = withBytes(bytes, (p, n) => core.UTF8ToString(core._qx_test_trace(p, n)));
      return { code: Number(reply[0]), out: reply.slice(2) };
    },
    // What qvrtool render draws (RGBA), with the boxes of its texts and the texts
    // themselves; null when the file is refused.
    render(bytes, run = true) {
      drawnTexts = [];
      const pointer = withBytes(bytes, (p, n) => core._qx_test_render(p, n, run ? 1 : 0));
      if (!pointer) return null;
      return {
        rgba: core.HEAPU8.slice(pointer, pointer + 800 * 600 * 4),
        textBoxes: JSON.parse(core.UTF8ToString(core._qx_test_text_boxes())),
        texts: drawnTexts,
      };
    },
  };
}
