// SPDX-License-Identifier: GPL-3.0-or-later
// The page's live frame, timed in headless Chromium: with live mode on, every
// pointer move over the work area repaints the scene and runs it (ReDraw + run).
// Prints the median of many frames, in milliseconds, on the page of the benchmarks'
// fullest scene (every table full, as BM_RepaintAndRunFullTables), which
// write_identity_scenes writes as *-bench-full-tables.qvr. `cmake --build build
// --target web_bench` runs it.
//   node web/bench/live_frame.mjs QVRTOOL PAGE_TEMPLATE SCENES WORK [FRAMES]
import fs from "node:fs";
import path from "node:path";
import { launchBrowser, openPage, settled } from "../../tests/web/browser.mjs";
import { runAll } from "../../tests/web/processes.mjs";

const [qvrtool, pageTemplate, scenesDir, workDir, frames = "300"] = process.argv.slice(2);
const kWarmUp = 30;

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
  const times = await page.evaluate(
    async (count, warmUp) => {
      const bridge = quarnex.coreBridge;
      const times = [];
      for (let i = 0; i < warmUp + count; ++i) {
        const start = performance.now();
        bridge.post("move", 700 + (i % 2), 550);
        if (i >= warmUp) times.push(performance.now() - start);
      }
      return times;
    },
    Number(frames),
    kWarmUp,
  );
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(
    `live frame (repaint and run), median of ${times.length}: ${median.toFixed(3)} ms ` +
      `(fastest ${times[0].toFixed(3)} ms, slowest ${times[times.length - 1].toFixed(3)} ms)`,
  );
} finally {
  await browser.close();
}
