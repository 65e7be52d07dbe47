// SPDX-License-Identifier: GPL-3.0-or-later
// The page's live frame, timed in headless Chromium: with live mode on, every
// pointer move over the work area repaints the scene and runs it (ReDraw + run).
// Prints the median of many frames, in milliseconds, on the page of the benchmarks'
// fullest scene (every table full, as BM_RepaintAndRunFullTables), which
// write_identity_scenes writes as *-bench-full-tables.qvr, and of the closed box of
// mirrors (*-bench-closed-box.qvr, as BM_RepaintAndRunClosedBox); then the median time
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

fs.mkdirSync(workDir, { recursive: true });

// The page of the scene that write_identity_scenes wrote as *-bench-NAME.qvr.
async function pageOf(name) {
  const scene = fs.readdirSync(scenesDir).find((file) => file.endsWith(`-bench-${name}.qvr`));
  if (!scene) throw new Error(`no *-bench-${name}.qvr in ${scenesDir}`);
  const out = path.join(workDir, `bench-${name}.html`);
  const [made] = await runAll([
    [qvrtool, ["page", path.join(scenesDir, scene), "-o", out, "--template", pageTemplate]],
  ]);
  if (made.code !== 0) throw new Error(`qvrtool page: ${made.stderr}`);
  return out;
}

// The median live frame of the page, in milliseconds: `frames` pointer moves in live
// mode. The browser's clock counts tenths of a millisecond: frames are timed in
// groups of kGroup, each group's time shared out.
async function liveFrame(browser, file, count) {
  const { page } = await openPage(browser, file);
  await settled(page);
  const times = await page.evaluate(
    async (groups, warmUp, group) => {
      const bridge = quarnex.coreBridge;
      for (let i = 0; i < warmUp; ++i) bridge.post("move", 700 + (i % 2), 550);
      const times = [];
      for (let i = 0; i < groups; ++i) {
        const start = performance.now();
        for (let j = 0; j < group; ++j) bridge.post("move", 700 + (j % 2), 550);
        times.push((performance.now() - start) / group);
      }
      return times;
    },
    Math.max(1, Math.round(count / kGroup)),
    kWarmUp,
    kGroup,
  );
  await page.close();
  times.sort((a, b) => a - b);
  return { median: times[Math.floor(times.length / 2)], times };
}

const pagePath = await pageOf("full-tables");
const boxPath = await pageOf("closed-box");
const browser = await launchBrowser();
try {
  for (const [name, file, count] of [
    ["fullest tables", pagePath, Number(frames)],
    ["closed box", boxPath, Number(frames) / 10],
  ]) {
    const { median, times } = await liveFrame(browser, file, count);
    console.log(
      `live frame (repaint and run) of the ${name}, median of ${times.length} groups of ${kGroup}: ` +
        `${median.toFixed(3)} ms (fastest ${times[0].toFixed(3)} ms, slowest ${times[times.length - 1].toFixed(3)} ms)`,
    );
  }
  // The smooth frame of full screen at 1920 by 1080 (1.8 screen pixels a picture
  // pixel): the live frame, then the drawing calls drawn again by the core at that
  // size and put on a canvas; pages without the smooth view say nothing.
  {
    const { page } = await openPage(browser, pagePath);
    await settled(page);
    const smooth = await page.evaluate(async (count) => {
      const bridge = quarnex.coreBridge;
      if (!bridge.smoothPicture) return null;
      const canvas = document.createElement("canvas");
      canvas.width = 1440;
      canvas.height = 1080;
      const context = canvas.getContext("2d");
      bridge.setSmooth(true);
      const times = [];
      for (let i = 0; i < count; ++i) {
        const start = performance.now();
        bridge.post("move", 700 + (i % 2), 550);
        const pixels = bridge.smoothPicture(canvas.width, canvas.height, 1.8, false, 0, 0);
        context.putImageData(new ImageData(pixels, canvas.width, canvas.height), 0, 0);
        context.getImageData(0, 0, 1, 1); // the drawing is done, not only queued
        times.push(performance.now() - start);
      }
      times.sort((a, b) => a - b);
      return times[Math.floor(times.length / 2)];
    }, 101);
    if (smooth !== null)
      console.log(`smooth full-screen frame of the fullest tables, median of 101: ${smooth.toFixed(2)} ms`);
    await page.close();
  }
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
