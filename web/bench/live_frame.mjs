// SPDX-License-Identifier: GPL-3.0-or-later
// The page's live frame, timed in headless Chromium: with live mode on, every
// pointer move over the work area repaints the scene and runs it (ReDraw + run).
// Prints the median of many frames, in milliseconds, on the page of the benchmarks'
// fullest scene (every table full, as BM_RepaintAndRunFullTables), which
// write_identity_scenes writes as *-bench-full-tables.qvr; then the median time
// from the start of loading to the first picture on the canvas, of the editor's
// empty page and of the fullest scene's, and the page's size. `cmake --build build
// --target web_bench` runs it.
//   node web/bench/live_frame.mjs QVRTOOL PAGE_TEMPLATE SCENES WORK [FRAMES]
import fs from "node:fs";
import path from "node:path";
import { launchBrowser, openPage, settled } from "../../tests/web/browser.mjs";
import { runAll } from "../../tests/web/processes.mjs";

const [qvrtool, pageTemplate, scenesDir, workDir, frames = "300"] = process.argv.slice(2);
const kWarmUp = 30;
const kGroup = 10;

const scene = fs.readdirSync(scenesDir).find((name) => name.endsWith("-bench-full-tables.qvr"));
if (!scene) throw new Error(`no *-bench-full-tables.qvr in ${scenesDir}`);
fs.mkdirSync(workDir, { recursive: true });
const pagePath = path.join(workDir, "bench-full-tables.html");
const [made] = await runAll([
  [qvrtool, ["page", path.join(scenesDir, scene), "-o", pagePath, "--template", pageTemplate]],
]);
if (made.code !== 0) throw new Error(`qvrtool page: ${made.stderr}`);

const browser = await launchBrowser();
try {
  const { page } = await openPage(browser, pagePath);
  await settled(page);
  // The browser's clock counts tenths of a millisecond: frames are timed in groups
  // of kGroup, each group's time shared out.
  const times = await page.evaluate(
    async (count, warmUp, group) => {
      const bridge = quarnex.coreBridge;
      for (let i = 0; i < warmUp; ++i) bridge.post("move", 700 + (i % 2), 550);
      const times = [];
      for (let i = 0; i < count; ++i) {
        const start = performance.now();
        for (let j = 0; j < group; ++j) bridge.post("move", 700 + (j % 2), 550);
        times.push((performance.now() - start) / group);
      }
      return times;
    },
    Number(frames) / kGroup,
    kWarmUp,
    kGroup,
  );
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(
    `live frame (repaint and run), median of ${times.length} groups of ${kGroup}: ${median.toFixed(3)} ms ` +
      `(fastest ${times[0].toFixed(3)} ms, slowest ${times[times.length - 1].toFixed(3)} ms)`,
  );
  // The time to the first picture, where the page marks it (older pages do not).
  const firsts = { editor: [], "fullest scene": [] };
  for (let i = 0; i < 11; ++i) {
    for (const [name, file] of [
      ["editor", pageTemplate],
      ["fullest scene", pagePath],
    ]) {
      const { page: fresh } = await openPage(browser, file);
      await settled(fresh);
      const at = await fresh.evaluate(
        () => performance.getEntriesByName("quarnex-first-picture")[0]?.startTime,
      );
      if (at !== undefined) firsts[name].push(at);
      await fresh.close();
    }
  }
  for (const [name, list] of Object.entries(firsts)) {
    if (!list.length) continue;
    list.sort((a, b) => a - b);
    console.log(
      `first picture (${name}), median of ${list.length}: ${list[Math.floor(list.length / 2)].toFixed(1)} ms`,
    );
  }
  console.log(`page size: ${fs.statSync(pageTemplate).size} bytes`);
} finally {
  await browser.close();
}
