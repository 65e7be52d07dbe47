// The page in a real browser (headless Chromium), opened from file:// with every
// network request blocked: the run button draws what qvrtool render draws outside
// the texts; a drag in live mode, with the mouse and by touch, moves an element and
// the light follows; a slow run can be paused and stopped; a dropped bad file shows
// the reader's message and the experiment stays; a page without an experiment
// offers the file chooser, and opens the file chosen.
//   node page.test.mjs PAGE_TEMPLATE QVRTOOL TEST_CORE EXAMPLES WORK
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { canvasPixels, chromiumPath, launchBrowser, openPage, screenPoint, settled } from "./browser.mjs";
import { loadTestCore } from "./node_core.mjs";
import { differencesOutside, readPng, textMask } from "./pictures.mjs";
import { runAll } from "./processes.mjs";

const [pageTemplate, qvrtool, testCorePath, examplesDir, workDir] = process.argv.slice(2);
if (!chromiumPath()) {
  console.log("skipped: no chromium (scripts/install-deps.sh --tests installs it)");
  process.exit(77);
}
fs.mkdirSync(workDir, { recursive: true });
const core = await loadTestCore(testCorePath);
let browser = null;
let opened = [];

before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
});

async function qvrtoolRun(...args) {
  const [result] = await runAll([[qvrtool, args]]);
  assert.equal(result.code, 0, `qvrtool ${args.join(" ")}: ${result.stderr}`);
}

// The page of an experiment file, as qvrtool page writes it.
async function pageOf(experiment) {
  const out = path.join(workDir, path.basename(experiment, ".qvr") + ".html");
  await qvrtoolRun("page", experiment, "-o", out, "--template", pageTemplate);
  return out;
}

async function open(file, options) {
  const session = await openPage(browser, file, options);
  opened.push(session);
  return session;
}

// After each test: no page asked for anything from the network or failed.
function expectQuiet() {
  for (const { blocked, errors } of opened) {
    assert.deepEqual(blocked, [], "requests the page made");
    assert.deepEqual(errors, [], "errors in the page");
  }
  opened = [];
}

// What qvrtool render draws of the file, and where its texts are.
async function desktopPicture(experiment, ...options) {
  const png = path.join(workDir, `${path.basename(experiment, ".qvr")}${options.join("")}.png`);
  await qvrtoolRun("render", experiment, "-o", png, ...options);
  const drawn = core.render(fs.readFileSync(experiment), !options.includes("--no-run"));
  return { rgba: readPng(png), mask: textMask(drawn.textBoxes) };
}

function assertSamePicture(got, want, what) {
  const { count, first } = differencesOutside(want.rgba, got, want.mask);
  assert.equal(count, 0, `${what}: ${count} pixels differ outside the texts (${first.join(" ")})`);
}

function differs(a, b) {
  return Buffer.compare(Buffer.from(a), Buffer.from(b)) !== 0;
}

// Polls the canvas until `ready` holds for its pixels (at most `ms`).
async function waitForPicture(page, ready, ms = 10000) {
  const end = Date.now() + ms;
  for (;;) {
    const pixels = await canvasPixels(page);
    if (ready(pixels)) return pixels;
    if (Date.now() > end) throw new Error("the picture never came");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function pressAt(page, x, y) {
  const at = await screenPoint(page, x, y);
  await page.mouse.click(at.x, at.y);
}

const example = (name) => path.join(examplesDir, name);

test("the run button draws what qvrtool render draws", async () => {
  const experiment = example("every-element.qvr");
  const { page } = await open(await pageOf(experiment));
  // Live mode off, and a click on empty space repaints without light.
  await page.click("#SpeedButton30");
  await pressAt(page, 790, 590);
  await settled(page);
  assertSamePicture(await canvasPixels(page), await desktopPicture(experiment, "--no-run"), "before the run");
  await page.click("#SpeedButton8");
  await settled(page);
  assertSamePicture(await canvasPixels(page), await desktopPicture(experiment), "after the run");
  expectQuiet();
});

// The law of reflection's mirror runs from (550, 300) to (250, 300): dragged 30
// pixels right and 30 down, its file holds (580, 330) and (280, 330). The status
// bar shows where the pointer is in user coordinates (origin 400, 300).
for (const by of ["mouse", "touch"]) {
  test(`a drag in live mode moves the mirror and the light follows (${by})`, async () => {
    const experiment = example("reflection-law.qvr");
    const lines = fs.readFileSync(experiment).toString("latin1").split("\r\n");
    assert.deepEqual(lines.slice(32, 36), ["550", "300", "250", "300"], "the mirror's record");
    const moved = path.join(workDir, `reflection-law-moved-${by}.qvr`);
    [lines[32], lines[33], lines[34], lines[35]] = ["580", "330", "280", "330"];
    fs.writeFileSync(moved, Buffer.from(lines.join("\r\n"), "latin1"));

    const { page } = await open(await pageOf(experiment), { touch: by === "touch" });
    await settled(page);
    const before = await canvasPixels(page);
    assertSamePicture(before, await desktopPicture(experiment), "live mode at start");
    const from = await screenPoint(page, 400, 300);
    const steps = [10, 20, 30].map((d) => screenPoint(page, 400 + d, 300 + d));
    if (by === "mouse") {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      for (const step of steps) await page.mouse.move((await step).x, (await step).y);
      await settled(page);
      assert.ok(differs(await canvasPixels(page), before), "the light follows during the drag");
      await page.mouse.up();
    } else {
      await page.touchscreen.touchStart(from.x, from.y);
      for (const step of steps) await page.touchscreen.touchMove((await step).x, (await step).y);
      await settled(page);
      assert.ok(differs(await canvasPixels(page), before), "the light follows during the drag");
      await page.touchscreen.touchEnd();
    }
    const panels = await page.$$eval(".status-bar span", (spans) => spans.map((s) => s.textContent));
    assert.deepEqual(panels.slice(0, 2), ["X:30", "Y:-30"], "the pointer's place");
    // A click on empty space takes the selection's handles away; the light stays.
    await pressAt(page, 700, 560);
    await settled(page);
    assertSamePicture(await canvasPixels(page), await desktopPicture(moved), "after the drag");
    expectQuiet();
  });
}

test("a slow run can be paused, resumed and stopped", async () => {
  const experiment = example("multiple-reflections.qvr");
  const { page } = await open(await pageOf(experiment));
  await page.click("#SpeedButton16");  // slow run on, which takes live mode off
  assert.equal(await page.$eval("#SpeedButton30", (b) => b.getAttribute("aria-pressed")), "false");
  await pressAt(page, 790, 590);
  await settled(page);
  const still = await canvasPixels(page);
  const complete = (await desktopPicture(experiment)).rgba;

  await page.click("#SpeedButton8");
  const started = await waitForPicture(page, (p) => differs(p, still));
  await page.click("#SpeedButton29");  // pause
  await settled(page);
  const paused = await canvasPixels(page);
  await new Promise((resolve) => setTimeout(resolve, 600));
  assert.ok(!differs(await canvasPixels(page), paused), "nothing is drawn while paused");
  assert.ok(differs(paused, complete), "the run was paused before its end");

  await page.click("#SpeedButton29");  // resume
  await waitForPicture(page, (p) => differs(p, paused));
  await page.click("#SpeedButton20");  // stop
  await settled(page);
  const stopped = await canvasPixels(page);
  await new Promise((resolve) => setTimeout(resolve, 600));
  assert.ok(!differs(await canvasPixels(page), stopped), "nothing is drawn after the stop");
  assert.ok(differs(stopped, complete), "the run was stopped before its end");
  assert.ok(differs(stopped, started), "the run went on after the pause");
  expectQuiet();
});

// Drops a file of these bytes on the page.
async function drop(page, name, size, bytes) {
  await page.evaluate(
    (fileName, fileSize, content) => {
      const data = content ? new TextEncoder().encode(content) : new Uint8Array(fileSize);
      const transfer = new DataTransfer();
      transfer.items.add(new File([data], fileName));
      document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true }));
    },
    name,
    size,
    bytes,
  );
}

const badFiles = [
  ["bad.qvr", 0, "not an experiment\r\n", "文件格式不对", "第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin"],
  ["large.qvr", 64 * 1024 * 1024 + 1, null, '无法打开文件 "large.qvr": 文件太大', ""],
];
for (const [name, size, content, message, detail] of badFiles) {
  test(`a dropped ${name} shows the reader's message and the experiment stays`, async () => {
    const experiment = example("prism-dispersion.qvr");
    const { page } = await open(await pageOf(experiment));
    await settled(page);
    const before = await canvasPixels(page);
    await drop(page, name, size, content);
    await page.waitForSelector(".notice.message");
    await settled(page);
    const shown = await page.$eval(".notice.message .body", (b) => b.innerText);
    assert.equal(shown, detail ? `${message}\n${detail}` : message);
    assert.ok(!differs(await canvasPixels(page), before), "the experiment stays");
    await page.click(".notice.message button[name=ok]");
    assert.equal(await page.$(".notice.message"), null, "确定 closes the message");
    // Repainted and run again, the experiment is the one before the drop.
    await pressAt(page, 790, 590);
    await settled(page);
    assertSamePicture(await canvasPixels(page), await desktopPicture(experiment), "after a repaint");
    expectQuiet();
  });
}

test("a page without an experiment offers the file chooser and opens the chosen file", async () => {
  const { page } = await open(pageTemplate);
  const chooser = await page.$("#experiment-file");
  assert.ok(chooser, "the file chooser");
  assert.ok(await page.$eval(".notice.chooser", (box) => box.offsetHeight > 0), "shown");
  const experiment = example("convex-lens-image.qvr");
  await chooser.uploadFile(experiment);
  await page.waitForSelector('body[data-experiment="open"]');
  await settled(page);
  assertSamePicture(await canvasPixels(page), await desktopPicture(experiment), "the chosen file, run live");
  expectQuiet();
});
