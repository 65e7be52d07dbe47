// SPDX-License-Identifier: GPL-3.0-or-later
// The core compiled to WebAssembly gives what the desktop's gives: for every
// example and every generated scene the trace is byte for byte what qvrtool trace
// prints, the picture is pixel for pixel what qvrtool render draws outside the boxes
// of its texts, and a refused file is refused with the same message and detail.
//   node core_identity.test.mjs TEST_CORE QVRTOOL EXAMPLES SCENES WORK
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { loadTestCore } from "./node_core.mjs";
import { differencesOutside, readPng, textMask, writePng } from "./pictures.mjs";
import { runAll } from "./processes.mjs";

const [testCorePath, qvrtool, examplesDir, scenesDir, workDir] = process.argv.slice(2);
const core = await loadTestCore(testCorePath);

const qvrFiles = (dir) =>
  fs
    .readdirSync(dir)
    .filter((name) => name.endsWith(".qvr"))
    .sort()
    .map((name) => path.join(dir, name));
const examples = qvrFiles(examplesDir);
const scenes = qvrFiles(scenesDir);
const everyFile = [...examples, ...scenes];
fs.mkdirSync(workDir, { recursive: true });

// Where two texts first differ, for the failure message.
function firstDifference(a, b) {
  let i = 0;
  while (i < a.length && a[i] === b[i]) ++i;
  return `at ${i}: desktop …${a.slice(Math.max(0, i - 40), i + 40)}… web …${b.slice(Math.max(0, i - 40), i + 40)}…`;
}

// What qvrtool trace gives and what the WebAssembly core gives, for one file.
async function compareTraces(files) {
  const desktop = await runAll(files.map((file) => [qvrtool, ["trace", file]]));
  const differing = [];
  let traced = 0;
  files.forEach((file, i) => {
    const web = core.trace(fs.readFileSync(file));
    const want = { code: desktop[i].code, out: desktop[i].stdout + desktop[i].stderr };
    if (want.code === 0) ++traced;
    if (web.code !== want.code || web.out !== want.out) {
      differing.push(
        `${path.basename(file)} (exit ${want.code} / ${web.code}) ${firstDifference(want.out, web.out)}`,
      );
    }
  });
  return { differing, traced };
}

test("every example and generated scene traces as qvrtool trace traces it", async () => {
  const { differing, traced } = await compareTraces(everyFile);
  assert.ok(scenes.length >= 300, `only ${scenes.length} generated scenes`);
  assert.ok(traced >= 300 + examples.length, `only ${traced} files traced`);
  assert.deepEqual(differing, [], `${differing.length} of ${everyFile.length} files trace differently`);
});

test("every example and generated scene draws as qvrtool render draws it, outside its texts", async () => {
  const pngs = everyFile.map((file, i) => path.join(workDir, `${i}-${path.basename(file, ".qvr")}.png`));
  const desktop = await runAll(everyFile.map((file, i) => [qvrtool, ["render", file, "-o", pngs[i]]]));
  const differing = [];
  let drawn = 0;
  everyFile.forEach((file, i) => {
    const web = core.render(fs.readFileSync(file));
    if (desktop[i].code !== 0) {
      if (web !== null) differing.push(`${path.basename(file)}: the desktop refuses it, the web draws it`);
      return;
    }
    ++drawn;
    const want = readPng(pngs[i]);
    const mask = textMask(web.textBoxes);
    const { count, first, compared } = differencesOutside(want, web.rgba, mask);
    // Most of the work area is compared, however much text it holds.
    if (compared < 0.5 * 800 * 600)
      differing.push(`${path.basename(file)}: only ${compared} pixels outside text`);
    if (count > 0) {
      writePng(pngs[i].replace(/\.png$/, "-web.png"), web.rgba);
      differing.push(`${path.basename(file)}: ${count} pixels differ (${first.join(" ")})`);
    }
  });
  assert.ok(drawn >= 300 + examples.length, `only ${drawn} files drawn`);
  assert.deepEqual(differing, []);
});

// Files the reader refuses, made from an example: lines replaced, or the file cut.
const reflection = fs.readFileSync(path.join(examplesDir, "reflection-law.qvr"));
const lines = reflection.toString("latin1").split("\r\n");
const withLine = (n, text) =>
  Buffer.from(lines.map((line, i) => (i === n - 1 ? text : line)).join("\r\n"), "latin1");
const refused = [
  ["not an experiment", Buffer.from("Some other file\r\n1\r\n")],
  ["empty", Buffer.alloc(0)],
  ["a count above 30", withLine(2, "31")],
  ["a count below 0", withLine(11, "-1")],
  // GB18030 "长度" where a number belongs: the message quotes it.
  ["Chinese text for a number", withLine(17, "\xb3\xa4\xb6\xc8")],
  ["bytes that are no GB18030 for a number", withLine(17, "\xff\x81\x30")],
  ["a number beyond single precision", withLine(17, "1e39")],
  ["a whole number too large", withLine(14, "99999999999")],
  ["cut short", Buffer.from(lines.slice(0, 20).join("\r\n"), "latin1")],
];

test("refused files give the reader's message and detail, as on the desktop", async () => {
  const files = refused.map(([, bytes], i) => {
    const file = path.join(workDir, `refused-${i}.qvr`);
    fs.writeFileSync(file, bytes);
    return file;
  });
  const { differing, traced } = await compareTraces(files);
  assert.equal(traced, 0, "every one of them is refused");
  assert.deepEqual(differing, []);
});

// A note holding each of the byte sequences where C libraries' GB18030 decoders
// disagree: the last code points of Unicode, four-byte sequences beyond it, cut and
// broken sequences. The core draws the note's text as the desktop's SVG writes it.
const rareNoteTexts = [
  "e3329a33", // U+10FFFD
  "e3329a35", // U+10FFFF
  "e3329a36", // beyond Unicode
  "fe39fe39",
  "8431a439", // the last four-byte character below U+10000
  "8431a530",
  "90308130", // U+10000
  "81308130fe51b9e2",
  "a6d9a8bc8135f437",
  "8130",
  "ff80b9",
];

function noteFile(labelHex) {
  const header = ["Quarnex Optics Lab V1.0 Velmarin", ...Array(11).fill("0"), "1", "400", "300", "1"];
  const before = Buffer.from([...header, "10", "100", "790", "150", ""].join("\r\n"), "latin1");
  const after = Buffer.from(["", "16", "SimSun", "0", "0", "255", ""].join("\r\n"), "latin1");
  return Buffer.concat([before, Buffer.from(labelHex, "hex"), after]);
}

// The note's text in the desktop's SVG, which writes it in pieces where its fonts
// change.
function svgNoteText(svg) {
  const pieces = [...svg.matchAll(/<text[^>]*font-family="SimSun"[^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);
  assert.ok(pieces.length > 0, "the desktop's SVG holds the note's text");
  return pieces
    .join("")
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&amp;/g, "&");
}

test("a note of the rarest byte sequences draws the text the desktop draws", async () => {
  const files = rareNoteTexts.map((hex, i) => {
    const file = path.join(workDir, `rare-note-${i}.qvr`);
    fs.writeFileSync(file, noteFile(hex));
    return file;
  });
  const svgs = files.map((file) => file.replace(/\.qvr$/, ".svg"));
  const desktop = await runAll(
    files.map((file, i) => [qvrtool, ["render", file, "-o", svgs[i], "--no-run"]]),
  );
  files.forEach((file, i) => {
    assert.equal(desktop[i].code, 0, `${rareNoteTexts[i]}: ${desktop[i].stderr}`);
    const web = core.render(fs.readFileSync(file), false);
    assert.ok(web, `${rareNoteTexts[i]}: the core refuses it`);
    const want = svgNoteText(fs.readFileSync(svgs[i], "utf8"));
    assert.ok(
      web.texts.includes(want),
      `${rareNoteTexts[i]}: desktop ${JSON.stringify(want)}, web ${JSON.stringify(web.texts)}`,
    );
  });
  // The core is alive after them all.
  assert.ok(core.render(fs.readFileSync(examples[0])));
});
