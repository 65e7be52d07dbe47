// SPDX-License-Identifier: GPL-3.0-or-later
// The page on the screens pupils and teachers have, in headless Chromium: a laptop
// (1366 by 768), a tablet both ways (1024 by 768, 768 by 1024 at twice the pixels)
// and a phone (390 by 844 at three times). On each, the editor's page and a pupils'
// page with its about notice show the whole work area with nothing over it, the
// language list stays on screen, every button is a finger's size on the touch
// screens, and every screen pixel of the work area shows the picture pixel under
// it. A touch takes hold of a mirror 8 CSS pixels beside it, where the mouse does
// not.
//   node layout.test.mjs PAGE_TEMPLATE QVRTOOL EXAMPLES WORK
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { chromiumPath, launchBrowser, openPage, screenPoint, settled } from "./browser.mjs";
import { runAll } from "./processes.mjs";

const [pageTemplate, qvrtool, examplesDir, workDir] = process.argv.slice(2);
if (!chromiumPath()) {
  const reason = "no chromium (scripts/install-deps.sh --tests installs it)";
  console.log(process.env.CI ? `FAILED: ${reason} (CI is set)` : `skipped: ${reason}`);
  process.exit(process.env.CI ? 1 : 77);
}
fs.mkdirSync(workDir, { recursive: true });
let browser = null;

before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
});

const screens = [
  { name: "laptop", width: 1366, height: 768, ratio: 1, touch: false },
  { name: "tablet", width: 1024, height: 768, ratio: 1, touch: true },
  { name: "tablet upright", width: 768, height: 1024, ratio: 2, touch: true },
  { name: "phone", width: 390, height: 844, ratio: 3, touch: true },
];

async function pupilsPage() {
  const out = path.join(workDir, "prism-dispersion.html");
  const [result] = await runAll([
    [
      qvrtool,
      ["page", path.join(examplesDir, "prism-dispersion.qvr"), "-o", out, "--template", pageTemplate],
    ],
  ]);
  assert.equal(result.code, 0, result.stderr);
  return out;
}

async function openOn(file, screen) {
  const { page, blocked, errors } = await openPage(browser, file, {
    touch: screen.touch,
    viewport: {
      width: screen.width,
      height: screen.height,
      deviceScaleFactor: screen.ratio,
      isMobile: screen.touch,
    },
  });
  await settled(page);
  return { page, blocked, errors };
}

// Where the work area is, whether anything lies over it, and the language list.
function layoutOf(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("work-area");
    const box = canvas.getBoundingClientRect();
    const status = document.getElementById("status-bar").getBoundingClientRect();
    const covered = [];
    for (let i = 0; i <= 8; ++i) {
      for (let j = 0; j <= 6; ++j) {
        // One CSS pixel in from the edges: hit testing rounds to whole pixels.
        const x = box.left + 1 + ((box.width - 2) * i) / 8;
        const y = box.top + 1 + ((box.height - 2) * j) / 6;
        if (document.elementFromPoint(x, y) !== canvas) covered.push([Math.round(x), Math.round(y)]);
      }
    }
    const language = document.getElementById("language").getBoundingClientRect();
    const small = [...document.querySelectorAll("#menu-bar button, #tool-bar button, #tool-box button")]
      .filter((b) => b.offsetParent !== null)
      .map((b) => [b.id || b.textContent, b.getBoundingClientRect()])
      .filter(([, r]) => r.width < 44 || r.height < 44)
      .map(([name]) => name);
    return {
      box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width },
      statusTop: status.top,
      window: [innerWidth, innerHeight],
      covered,
      language: { left: language.left, right: language.right, bottom: language.bottom },
      small,
    };
  });
}

// Every screen pixel of the canvas against the picture pixel under it.
function pixelsOffPicture(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("work-area");
    const shown = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const picture = quarnex.coreBridge.picture();
    let off = 0;
    for (let r = 0; r < canvas.height; ++r) {
      const y = Math.floor((r * 600) / canvas.height);
      for (let c = 0; c < canvas.width; ++c) {
        const x = Math.floor((c * 800) / canvas.width);
        const at = (r * canvas.width + c) * 4;
        const from = (y * 800 + x) * 4;
        if (
          shown[at] !== picture[from] ||
          shown[at + 1] !== picture[from + 1] ||
          shown[at + 2] !== picture[from + 2]
        )
          ++off;
      }
    }
    return off;
  });
}

// The share of the picture's lit pixels that the smooth canvas lights in the same
// colour (laid over black with some coverage) within a picture pixel.
function smoothLikeThePicture(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("work-area");
    const shown = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const picture = quarnex.coreBridge.picture();
    const scale = canvas.width / 800;
    let lit = 0;
    let matched = 0;
    for (let y = 0; y < 600; ++y) {
      for (let x = 0; x < 800; ++x) {
        const at = (y * 800 + x) * 4;
        const e = [picture[at], picture[at + 1], picture[at + 2]];
        const ee = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
        if (!ee) continue;
        ++lit;
        let found = false;
        for (
          let sy = Math.max(0, Math.floor((y - 1) * scale));
          sy < Math.min(canvas.height, (y + 2) * scale) && !found;
          ++sy
        ) {
          for (
            let sx = Math.max(0, Math.floor((x - 1) * scale));
            sx < Math.min(canvas.width, (x + 2) * scale) && !found;
            ++sx
          ) {
            const n = (sy * canvas.width + sx) * 4;
            const s = [shown[n], shown[n + 1], shown[n + 2]];
            const coverage = (s[0] * e[0] + s[1] * e[1] + s[2] * e[2]) / ee;
            const off = s.reduce((sum, v, c) => sum + (v - coverage * e[c]) ** 2, 0);
            found = coverage >= 0.25 && off <= 40 * 40;
          }
        }
        if (found) ++matched;
      }
    }
    return matched / lit;
  });
}

for (const screen of screens) {
  for (const kind of ["editor", "pupils' page"]) {
    test(`${screen.name}: the ${kind} shows the whole work area with nothing over it`, async () => {
      const file = kind === "editor" ? pageTemplate : await pupilsPage();
      const { page, blocked, errors } = await openOn(file, screen);
      if (kind !== "editor") assert.ok(await page.$(".notice.about"), "the about notice is shown");
      const layout = await layoutOf(page);
      const { box, window } = layout;
      assert.ok(
        box.left >= 0 && box.top >= 0 && box.right <= window[0] + 0.01,
        `inside the window: ${JSON.stringify(box)}`,
      );
      assert.ok(
        box.bottom <= layout.statusTop + 0.01,
        `above the status bar: ${box.bottom} ${layout.statusTop}`,
      );
      assert.deepEqual(layout.covered, [], "points of the work area under something else");
      assert.ok(
        box.width >= Math.min(800, window[0]) * (kind === "editor" ? 0.99 : 0.6),
        `large: ${box.width}`,
      );
      assert.ok(
        layout.language.right <= window[0] && layout.language.bottom <= layout.statusTop,
        "the language list",
      );
      if (screen.touch) assert.deepEqual(layout.small, [], "buttons smaller than 44 CSS pixels");
      await page.waitForFunction(() => document.getElementById("work-area").width > 0);
      await new Promise((resolve) => setTimeout(resolve, 100));
      assert.equal(
        await pixelsOffPicture(page),
        0,
        "screen pixels that differ from the picture pixel under them",
      );
      assert.deepEqual([blocked, errors], [[], []]);
      await page.close();
    });
  }
}

test("on the phone a touch takes hold of a mirror 8 CSS pixels beside it, the mouse does not", async () => {
  const phone = screens[3];
  const { page } = await openOn(pageTemplate, phone);
  // A plane mirror from (400, 100) to (400, 500), made by touch.
  await page.tap('#tool-box button[data-kind="10"]');
  const ends = [
    await screenPoint(page, 400, 100),
    await screenPoint(page, 400, 300),
    await screenPoint(page, 400, 500),
  ];
  await page.touchscreen.touchStart(ends[0].x, ends[0].y);
  for (const p of ends.slice(1)) await page.touchscreen.touchMove(p.x, p.y);
  await page.touchscreen.touchEnd();
  const selected = () => page.evaluate(() => quarnex.coreBridge.editorState().selectedKind);
  const empty = await screenPoint(page, 700, 550);
  // The pick zone of a segment is 7 pixels beside its middle; 8 CSS pixels more
  // are within a touch's reach.
  const cssPerPixel = (await page.$eval("#work-area", (c) => c.getBoundingClientRect().width)) / 800;
  const beside = 7 + Math.floor(8 / cssPerPixel) - 1;
  const point = await screenPoint(page, 400 + beside, 300);
  await page.mouse.click(empty.x, empty.y);
  await page.mouse.click(point.x, point.y);
  assert.equal(await selected(), 0, "the mouse beside it takes nothing");
  await new Promise((resolve) => setTimeout(resolve, 400));
  await page.touchscreen.tap(point.x, point.y);
  assert.equal(await selected(), 10, "the touch takes the mirror");
  await page.close();
});

test("View > Full screen shows the work area alone and smooth, filling the screen, and leaves again", async () => {
  const { page, blocked, errors } = await openOn(pageTemplate, {
    width: 1920,
    height: 1080,
    ratio: 1,
    touch: false,
  });
  const open = async () => {
    await page.click('.menu-opener[data-menu="viewMenu"]');
    await page.click('.menu button[name="fullScreenAction"]');
  };
  await open();
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await new Promise((resolve) => setTimeout(resolve, 200));
  const full = await layoutOf(page);
  assert.deepEqual(full.covered, [], "nothing over the work area");
  assert.ok(
    Math.abs(full.box.bottom - full.box.top - full.window[1]) <= 1,
    `fills the height: ${JSON.stringify(full.box)}`,
  );
  const bars = await page.evaluate(() =>
    ["menu-bar", "tool-bar", "status-bar"].filter(
      (id) => getComputedStyle(document.getElementById(id)).display !== "none",
    ),
  );
  assert.deepEqual(bars, [], "the bars hidden");
  // The pointer at the top edge shows the bars at the top over the work area, at the
  // bottom edge the status bar; away from the edges they hide again.
  const shown = () =>
    page.evaluate(() =>
      ["menu-bar", "tool-bar", "status-bar"].filter(
        (id) => getComputedStyle(document.getElementById(id)).display !== "none",
      ),
    );
  await page.mouse.move(960, 300);
  await page.mouse.move(960, 0);
  assert.deepEqual(await shown(), ["menu-bar", "tool-bar"], "the top bars at the top edge");
  assert.deepEqual((await layoutOf(page)).box, full.box, "over the work area, which stays");
  await page.mouse.move(960, 20);
  assert.deepEqual(await shown(), ["menu-bar", "tool-bar"], "still shown over them");
  await page.mouse.move(960, 540);
  assert.deepEqual(await shown(), [], "hidden away from the edges");
  await page.mouse.move(960, 1079);
  assert.deepEqual(await shown(), ["status-bar"], "the status bar at the bottom edge");
  await page.mouse.move(960, 540);
  // Smoothed: the picture's lit pixels lit in their colour within a picture pixel.
  assert.ok((await smoothLikeThePicture(page)) >= 0.98, "the smooth picture draws what the exact one does");
  // Smoothing off: every screen pixel the picture pixel under it.
  await page.mouse.move(960, 2);
  await page.evaluate(() => document.getElementById("menu-bar").style.setProperty("display", "flex"));
  await page.click('.menu-opener[data-menu="viewMenu"]');
  await page.click('.menu button[name="smoothAction"]');
  await page.evaluate(() => document.getElementById("menu-bar").style.removeProperty("display"));
  await new Promise((resolve) => setTimeout(resolve, 200));
  assert.equal(await pixelsOffPicture(page), 0, "every screen pixel the picture pixel under it");
  await page.keyboard.press("F11");
  await page.waitForFunction(() => document.fullscreenElement === null);
  await new Promise((resolve) => setTimeout(resolve, 200));
  const back = await layoutOf(page);
  assert.equal(back.box.bottom - back.box.top, 600, "the window's work area again");
  assert.deepEqual([blocked, errors], [[], []]);
  await page.close();
});

// Where the client point (x, y) lies in the picture, and the view's CSS pixels per
// picture pixel.
const pictureAt = (page, x, y) => page.evaluate((cx, cy) => quarnex.workArea.pictureAt(cx, cy), x, y);
const zoomOf = (page) => page.$eval("#work-area", (c) => Number(c.dataset.zoom));
const fileOf = (page) => page.evaluate(() => Array.from(quarnex.coreBridge.fileBytes()).join());

// Within the browser's layout unit (1/64 CSS pixel), in picture pixels.
function assertSamePoint(actual, expected, what) {
  assert.ok(
    Math.abs(actual[0] - expected[0]) < 0.02 && Math.abs(actual[1] - expected[1]) < 0.02,
    `${what}: ${actual} for ${expected}`,
  );
}

const teachingScreens = [
  { name: "projector", width: 1920, height: 1080, ratio: 1, touch: true },
  { name: "Chromebook", width: 1536, height: 864, ratio: 1.25, touch: true },
];
for (const screen of teachingScreens) {
  test(`on the ${screen.name}, Ctrl + wheel and pinch zoom about the pointer, the middle button and two fingers pan, and the file stays`, async () => {
    const { page, blocked, errors } = await openOn(await pupilsPage(), screen);
    const file = await fileOf(page);
    const fitted = await zoomOf(page);
    // Whole client pixels: the browser gives the wheel's position in them.
    const near = await screenPoint(page, 500, 250);
    const at = { x: Math.round(near.x), y: Math.round(near.y) };
    const under = await pictureAt(page, at.x, at.y);

    await page.mouse.move(at.x, at.y);
    await page.keyboard.down("Control");
    await page.mouse.wheel({ deltaY: -100 });
    await page.mouse.wheel({ deltaY: -100 });
    await page.keyboard.up("Control");
    await settled(page);
    assert.ok(Math.abs((await zoomOf(page)) - fitted * 1.25 * 1.25) < 1e-9, "two steps in");
    assertSamePoint(await pictureAt(page, at.x, at.y), under, "the point under the pointer stays");

    // The middle button pans by as many CSS pixels as it moves.
    const scale = await zoomOf(page);
    await page.mouse.down({ button: "middle" });
    await page.mouse.move(at.x + 60, at.y - 40, { steps: 4 });
    await page.mouse.up({ button: "middle" });
    assertSamePoint(await pictureAt(page, at.x + 60, at.y - 40), under, "the picture followed the button");

    // Two fingers on empty space: apart twice as far about a middle that moves.
    const start = [at.x + 60, at.y - 40];
    const first = await page.touchscreen.touchStart(start[0] - 50, start[1]);
    const second = await page.touchscreen.touchStart(start[0] + 50, start[1]);
    await first.move(start[0] - 100 + 30, start[1] + 20);
    await second.move(start[0] + 100 + 30, start[1] + 20);
    await second.end();
    await first.end();
    await settled(page);
    assert.ok(Math.abs((await zoomOf(page)) - scale * 2) < 1e-9, "the pinch doubled the scale");
    assertSamePoint(await pictureAt(page, start[0] + 30, start[1] + 20), under, "the middle kept its point");

    // The zoom stays within 25 % and 800 %.
    await page.keyboard.down("Control");
    for (let i = 0; i < 20; ++i) await page.mouse.wheel({ deltaY: -100 });
    await page.keyboard.up("Control");
    assert.equal(await zoomOf(page), 8);
    assert.equal(await fileOf(page), file, "zoom and pan never change the file");
    assert.deepEqual([blocked, errors], [[], []]);
    await page.close();
  });
}

// The prism's light in full screen, smooth and then bold: the core's smooth picture
// lights the exact picture's lit pixels, text too, in their colour within a
// picture pixel, on the projector and on the Chromebook's screen.
for (const screen of teachingScreens) {
  test(`on the ${screen.name}, the prism's light in full screen is drawn smooth and bold where the exact picture has it`, async () => {
    const { page, blocked, errors } = await openOn(await pupilsPage(), { ...screen, touch: false });
    const close = await page.$(".notice .close");
    if (close) await close.click();
    await page.click("#editButton");
    await page.click("#runButton");
    await page.keyboard.press("F11");
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await new Promise((resolve) => setTimeout(resolve, 200));
    const zoom = await zoomOf(page);
    assert.ok(Math.abs(zoom * 600 - screen.height) <= 2, `full screen's scale: ${zoom}`);
    const smooth = await smoothLikeThePicture(page);
    assert.ok(smooth >= 0.98, `smooth: ${smooth}`);
    await page.mouse.move(300, 0);
    await page.click('.menu-opener[data-menu="viewMenu"]');
    await page.click('.menu button[name="boldAction"]');
    await page.mouse.move(300, 500);
    await new Promise((resolve) => setTimeout(resolve, 200));
    const bold = await smoothLikeThePicture(page);
    assert.ok(bold >= 0.98, `bold: ${bold}`);
    assert.deepEqual([blocked, errors], [[], []]);
    await page.close();
  });
}

test("the View menu's zoom in, zoom out, 100 % and Fit", async () => {
  const { page } = await openOn(pageTemplate, { width: 1920, height: 1080, ratio: 1, touch: false });
  const view = async (item) => {
    await page.click('.menu-opener[data-menu="viewMenu"]');
    await page.click(`.menu button[name="${item}"]`);
    await settled(page);
  };
  const fitted = await zoomOf(page);
  await view("zoomInAction");
  assert.ok(Math.abs((await zoomOf(page)) - fitted * 1.25) < 1e-9);
  await view("zoomOutAction");
  await view("zoomOutAction");
  assert.ok(Math.abs((await zoomOf(page)) - fitted / 1.25) < 1e-9);
  await view("actualSizeAction");
  assert.equal(await zoomOf(page), 1);
  await page.keyboard.down("Control");
  await page.keyboard.press("=");
  await page.keyboard.up("Control");
  await settled(page);
  assert.equal(await zoomOf(page), 1.25, "Ctrl + = zooms in");
  await view("fitAction");
  assert.equal(await zoomOf(page), fitted, "Fit gives the work area fitted again");
  await page.close();
});
