// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a real browser (headless Chromium), opened from file:// with every
// network request blocked: the run button draws what qvrtool render draws outside
// the texts; a drag in live mode, with the mouse and by touch, moves an element and
// the light follows; a slow run can be paused and stopped; a dropped bad file shows
// the reader's message and the experiment stays; a page without an experiment
// opens as the editor, whose Open opens the file chosen. The page speaks the
// browser's language, the texts read off the desktop player in that language, and
// its language switch turns an open page at once, remembered where the browser lets
// it; a message shown before a switch stays wholly in its language. After a slow
// run paused and stopped, the pause button is up again; messages never pile up
// below the fold.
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
  // As tests/support/skip_or_fail.sh: when CI is set, nothing may be skipped.
  const reason = "no chromium (scripts/install-deps.sh --tests installs it)";
  console.log(process.env.CI ? `FAILED: ${reason} (CI is set)` : `skipped: ${reason}`);
  process.exit(process.env.CI ? 1 : 77);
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
  await page.click("#liveModeButton");
  await pressAt(page, 790, 590);
  await settled(page);
  assertSamePicture(await canvasPixels(page), await desktopPicture(experiment, "--no-run"), "before the run");
  await page.click("#runButton");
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
  await page.click("#slowRunButton"); // slow run on, which takes live mode off
  assert.equal(await page.$eval("#liveModeButton", (b) => b.getAttribute("aria-pressed")), "false");
  await pressAt(page, 790, 590);
  await settled(page);
  const still = await canvasPixels(page);
  const complete = (await desktopPicture(experiment)).rgba;

  await page.click("#runButton");
  const started = await waitForPicture(page, (p) => differs(p, still));
  await page.click("#pauseButton"); // pause
  await settled(page);
  const paused = await canvasPixels(page);
  await new Promise((resolve) => setTimeout(resolve, 600));
  assert.ok(!differs(await canvasPixels(page), paused), "nothing is drawn while paused");
  assert.ok(differs(paused, complete), "the run was paused before its end");

  await page.click("#pauseButton"); // resume
  await waitForPicture(page, (p) => differs(p, paused));
  await page.click("#stopButton"); // stop
  await settled(page);
  const stopped = await canvasPixels(page);
  await new Promise((resolve) => setTimeout(resolve, 600));
  assert.ok(!differs(await canvasPixels(page), stopped), "nothing is drawn after the stop");
  assert.ok(differs(stopped, complete), "the run was stopped before its end");
  assert.ok(differs(stopped, started), "the run went on after the pause");
  // Stopped while paused, the pause button is up again, and the next run's first
  // pause click pauses it.
  const pressed = () => page.$eval("#pauseButton", (b) => b.getAttribute("aria-pressed"));
  await page.click("#runButton");
  await waitForPicture(page, (p) => differs(p, stopped));
  await page.click("#pauseButton");
  await page.click("#stopButton");
  await settled(page);
  assert.equal(await pressed(), "false", "pause up after a stop in a pause");
  const again = await canvasPixels(page);
  await page.click("#runButton");
  await waitForPicture(page, (p) => differs(p, again));
  await page.click("#pauseButton");
  assert.equal(await pressed(), "true", "the first click puts it down");
  await settled(page);
  const pausedAgain = await canvasPixels(page);
  await new Promise((resolve) => setTimeout(resolve, 600));
  assert.ok(!differs(await canvasPixels(page), pausedAgain), "and pauses the run");
  await page.click("#stopButton");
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

// The language, the file, its size or bytes, and the message the page shows; a
// detail of null is only there, in the language the reader gives it.
const badFiles = [
  [
    "zh",
    "bad.qvr",
    0,
    "not an experiment\r\n",
    "文件格式不对",
    "第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin",
  ],
  ["zh", "large.qvr", 64 * 1024 * 1024 + 1, null, '无法打开文件 "large.qvr": 文件太大', ""],
  ["en", "bad.qvr", 0, "not an experiment\r\n", "Wrong file format", null],
];
const kBrowserLanguage = { zh: ["zh-CN", "zh"], en: ["en-US", "en"] };

// The message box the last drop brought, as the reader's message and detail.
async function lastMessage(page) {
  await page.waitForSelector(".notice.message");
  await settled(page);
  return page.$$eval(".notice.message .body", (bodies) => bodies[bodies.length - 1].innerText);
}

function assertMessage(shown, message, detail) {
  if (detail === null) {
    const [first, more, ...rest] = shown.split("\n");
    assert.deepEqual([first, rest], [message, []], "the message and one detail line");
    assert.ok(more, "the detail line");
  } else {
    assert.equal(shown, detail ? `${message}\n${detail}` : message);
  }
}

for (const [language, name, size, content, message, detail] of badFiles) {
  test(`a dropped ${name} shows the reader's message and the experiment stays (${language})`, async () => {
    const experiment = example("prism-dispersion.qvr");
    const { page } = await open(await pageOf(experiment), { languages: kBrowserLanguage[language] });
    await settled(page);
    const before = await canvasPixels(page);
    await drop(page, name, size, content);
    assertMessage(await lastMessage(page), message, detail);
    assert.ok(!differs(await canvasPixels(page), before), "the experiment stays");
    await page.click(".notice.message button[name=ok]");
    assert.equal(await page.$(".notice.message"), null, "the message's button closes it");
    // Repainted and run again, the experiment is the one before the drop.
    await pressAt(page, 790, 590);
    await settled(page);
    assertSamePicture(await canvasPixels(page), await desktopPicture(experiment), "after a repaint");
    expectQuiet();
  });
}

// The page's own texts, which the desktop player has no window for.
const kPageTexts = {
  zh: { close: "关闭", ok: "确定", edit: "编辑" },
  en: { close: "Close", ok: "OK", edit: "Edit" },
};

// Every text the page shows round its work area, and the switch's choice.
function shownTexts(page) {
  return page.evaluate(() => {
    const all = (selector, read) => [...document.querySelectorAll(selector)].map(read);
    const text = (selector) => document.querySelector(selector)?.textContent ?? null;
    const buttons = all("#tool-bar button", (b) => [b.id, b.title, b.getAttribute("aria-label")]);
    return {
      lang: document.documentElement.lang,
      title: document.title,
      hints: Object.fromEntries(buttons.map(([id, hint]) => [id, hint])),
      labels: Object.fromEntries(buttons.map(([id, , label]) => [id, label])),
      credit: text("#status-panel-3"),
      about: document.querySelector(".notice.about")
        ? {
            caption: text(".notice.about header span"),
            text: text(".notice.about .body"),
            buttons: Object.fromEntries(all(".notice.about .buttons button", (b) => [b.name, b.textContent])),
          }
        : null,
      captions: all(".notice.message header span", (s) => s.textContent),
      oks: all(".notice.message button[name=ok]", (b) => b.textContent),
      closes: all(".notice button.close", (b) => b.title),
      edit: text("#editButton"),
      choice: document.getElementById("language").value,
    };
  });
}

// The page shows every text in `language` as the export holds them, read off the
// desktop player in that language, and the page's own.
async function assertShownIn(page, language) {
  const shown = await shownTexts(page);
  const shell = await page.evaluate(() => quarnexPlayerShell);
  const texts = shell.texts[language];
  const own = kPageTexts[language];
  const tag = shell.languageSwitch.choices.find((c) => c.code === language).tag;
  assert.equal(shown.choice, language, "the switch");
  assert.equal(shown.lang, tag, "the page's language");
  assert.equal(shown.title, texts.title, "the caption");
  const player = (byButton) =>
    Object.fromEntries(Object.entries(byButton).filter(([id]) => id !== "editButton"));
  assert.deepEqual(player(shown.hints), texts.hints, "the tool bar's hints");
  assert.deepEqual(player(shown.labels), texts.hints, "the tool bar's labels");
  assert.equal(shown.edit, own.edit, "the Edit button");
  assert.equal(shown.credit, texts.credit, "the credit");
  if (shown.about) assert.deepEqual(shown.about, texts.about, "the about notice");
  assert.ok(
    shown.captions.every((c) => c === texts.about.caption),
    `the messages' captions ${shown.captions}`,
  );
  assert.ok(
    shown.oks.every((ok) => ok === own.ok),
    `the messages' buttons ${shown.oks}`,
  );
  assert.ok(
    shown.closes.every((close) => close === own.close),
    `the close buttons' hints ${shown.closes}`,
  );
  return shown;
}

// The browser's languages, first the one it prefers, and the page's.
const browserLanguages = [
  [["zh-CN", "zh"], "zh"],
  [["zh-TW"], "zh"],
  [["zh"], "zh"],
  [["en-US", "en"], "en"],
  [["de-DE", "zh-CN"], "en"],
];
for (const [languages, language] of browserLanguages) {
  test(`a browser preferring ${languages.join(", ")} gets the page in ${language}`, async () => {
    const { page } = await open(await pageOf(example("reflection-law.qvr")), { languages });
    const shown = await assertShownIn(page, language);
    assert.ok(shown.about && shown.closes.length === 1, "the about notice");
    expectQuiet();
  });
}

test("the desktop player's English hints differ from its Chinese ones", async () => {
  const { page } = await open(pageTemplate);
  const { zh, en } = await page.evaluate(() => quarnexPlayerShell.texts);
  assert.deepEqual(Object.keys(en.hints), Object.keys(zh.hints), "every button has a hint in each language");
  for (const name of ["runButton", "stopButton", "pauseButton"]) {
    assert.notEqual(en.hints[name], zh.hints[name], name);
  }
  expectQuiet();
});

async function choose(page, language) {
  await page.select("#language", language);
  await settled(page);
}

// A remembered choice stays in the browser's storage; each case ends without one.
for (const storageRefused of [false, true]) {
  const remembered = storageRefused ? "not remembered (storage refused)" : "remembered";
  test(`the language switch turns an open page both ways, ${remembered}`, async () => {
    const options = { languages: kBrowserLanguage.zh, storageRefused };
    const file = await pageOf(example("reflection-law.qvr"));
    const { page } = await open(file, options);
    try {
      await assertShownIn(page, "zh");
      await drop(page, "bad.qvr", 0, "not an experiment\r\n");
      assertMessage(await lastMessage(page), "文件格式不对", badFiles[0][5]);
      await page.click(".notice.message button[name=ok]");

      await choose(page, "en");
      await assertShownIn(page, "en");
      await drop(page, "bad.qvr", 0, "not an experiment\r\n");
      assertMessage(await lastMessage(page), "Wrong file format", null);
      await page.click(".notice.message button[name=ok]");
      const { page: again } = await open(file, options);
      assert.equal(
        (await shownTexts(again)).choice,
        storageRefused ? "zh" : "en",
        "the next page's language",
      );
      // A page behind another has no frames to draw.
      await again.close();
      await page.bringToFront();

      // The about notice, closed, comes back in the language chosen since.
      await page.click(".notice.about button[name=okButton]");
      await choose(page, "zh");
      await page.click("#liveModeButton");
      await page.click("#liveModeButton");
      assert.ok((await assertShownIn(page, "zh")).about, "the about notice again");
      await drop(page, "bad.qvr", 0, "not an experiment\r\n");
      assertMessage(await lastMessage(page), "文件格式不对", badFiles[0][5]);
      expectQuiet();
    } finally {
      if (!storageRefused) await page.evaluate(() => localStorage.clear());
    }
  });
}

test("a message shown before a language switch keeps its text and its buttons' language", async () => {
  const { page } = await open(await pageOf(example("reflection-law.qvr")), {
    languages: kBrowserLanguage.zh,
  });
  await drop(page, "bad.qvr", 0, "not an experiment\r\n");
  await lastMessage(page);
  const shown = () =>
    page.$eval(".notice.message", (box) => [
      box.querySelector("header span").textContent,
      box.querySelector(".body").firstChild.textContent,
      box.querySelector("button[name=ok]").textContent,
      box.querySelector("button.close").title,
    ]);
  const before = await shown();
  assert.deepEqual(before.slice(1, 3), ["文件格式不对", "确定"]);
  await choose(page, "en");
  assert.deepEqual(await shown(), before, "the message as it was");
  await page.evaluate(() => localStorage.clear());
  expectQuiet();
});

test("messages never pile up: the newest shows first, at most three, each closable", async () => {
  const { page } = await open(await pageOf(example("reflection-law.qvr")), {
    languages: kBrowserLanguage.en,
  });
  for (let i = 1; i <= 5; ++i) await drop(page, `bad-${i}.qvr`, 64 * 1024 * 1024 + 1, null);
  await settled(page);
  const messages = await page.$$eval(".notice.message .body", (bodies) =>
    bodies.map((b) => [b.firstChild.textContent, b.getBoundingClientRect().bottom <= window.innerHeight]),
  );
  assert.deepEqual(
    messages.map(([text]) => text.match(/bad-\d/)[0]),
    ["bad-5", "bad-4", "bad-3"],
    "the newest three, newest first",
  );
  assert.ok(messages[0][1], "the newest in view");
  await page.click(".notice.message button.close");
  assert.equal((await page.$$(".notice.message")).length, 2, "closed with its own button");
  expectQuiet();
});

// A folder has no bytes the browser can read: the page says so as the desktop does,
// and opens the next file.
test("a folder chosen in the file chooser is refused as no regular file", async () => {
  const { page } = await open(pageTemplate);
  const folder = path.join(workDir, "a-folder.qvr");
  fs.mkdirSync(folder, { recursive: true });
  await (await page.$("#experiment-file")).uploadFile(folder);
  assertMessage(await lastMessage(page), '无法打开文件 "a-folder.qvr": 不是普通文件', "");
  await page.click(".notice.message button[name=ok]");
  const experiment = example("convex-lens-image.qvr");
  await (await page.$("#experiment-file")).uploadFile(experiment);
  await page.waitForSelector('body[data-experiment="open"]');
  expectQuiet();
});

test("a page without an experiment opens as the editor, and Open opens the chosen file", async () => {
  const { page } = await open(pageTemplate);
  assert.ok(await page.$("#tool-box button"), "the editor's tool box");
  const experiment = example("convex-lens-image.qvr");
  await (await page.$("#experiment-file")).uploadFile(experiment);
  await page.waitForSelector('body[data-experiment="open"]');
  await settled(page);
  assertSamePicture(await canvasPixels(page), await desktopPicture(experiment), "the chosen file, run live");
  expectQuiet();
});
