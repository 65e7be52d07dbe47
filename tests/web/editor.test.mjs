// SPDX-License-Identifier: GPL-3.0-or-later
// The editor in the page, in headless Chromium with real mouse, touch and key
// events and every network request blocked, held against the desktop's core:
// the same editing actions performed in the page and replayed by replay_editing
// give byte-identical files (every kind created by mouse, one by touch, drags,
// turns, nudges, the clipboard, undo and redo, the dialogs, and a seeded random
// sequence); each dialog refuses a bad entry with the desktop's message and takes a
// good one; undo and redo give back the exact file; Save writes the file through a
// download and through the File System Access API; the pupils' page the page
// writes is qvrtool page's; a pupils' page's Edit button turns the editor on.
//   node editor.test.mjs PAGE_TEMPLATE QVRTOOL REPLAY_EDITING EXAMPLES WORK
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { chromiumPath, launchBrowser, openPage, screenPoint, settled } from "./browser.mjs";
import { runAll } from "./processes.mjs";
import { SplitMix } from "./split_mix.mjs";

const [pageTemplate, qvrtool, replayEditing, examplesDir, workDir] = process.argv.slice(2);
if (!chromiumPath()) {
  const reason = "no chromium (scripts/install-deps.sh --tests installs it)";
  console.log(process.env.CI ? `FAILED: ${reason} (CI is set)` : `skipped: ${reason}`);
  process.exit(process.env.CI ? 1 : 77);
}
fs.mkdirSync(workDir, { recursive: true });
let browser = null;
let opened = [];
let scripts = 0;

before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
});

async function open(file, options) {
  const session = await openPage(browser, file, options);
  opened.push(session);
  return session;
}

function expectQuiet() {
  for (const { blocked, errors } of opened) {
    assert.deepEqual(blocked, [], "requests the page made");
    assert.deepEqual(errors, [], "errors in the page");
  }
  opened = [];
}

async function run(program, ...args) {
  const [result] = await runAll([[program, args]]);
  assert.equal(result.code, 0, `${path.basename(program)} ${args.join(" ")}: ${result.stderr}`);
}

// The kinds' codes, as the tool box has them.
const kind = {
  lightRay: 1,
  rectangularGlass: 2,
  prism: 3,
  convexLens: 6,
  concaveLens: 7,
  convexMirror: 8,
  concaveMirror: 9,
  planeMirror: 10,
  plainLine: 11,
  note: 12,
  pointSource: 13,
  parallelBeam: 14,
  semicircularGlass: 15,
  roundGlass: 16,
  screen: 17,
};
const kLeft = 0; // the core's left button (MouseButton::kLeft)

// Editing actions, performed in the page by real events (perform) and written as
// replay_editing's script (scriptOf):
//   { tool, keep }                   a tool box button (a double click keeps it)
//   { drag: [[x, y], ...], ctrl }    the mouse: to the first point, pressed, along
//                                    the others, let go at the last
//   { touch: [[x, y], ...] }         the same by touch
//   { twoFingers: { hold, from, along } }  one finger holds an element at `hold`,
//                                    a second goes down at `from` and along the
//                                    points: a turn
//   { key }                          undo, redo, copy, paste, delete, escape
//   { snap }                         View > Snap to grid clicked (its state turns)
//   { nudge: [dx, dy] }              an arrow key (with Shift for 10)
//   { properties: { n: text }, ok }  the properties button, boxes typed, OK or Cancel
function scriptOf(actions) {
  const lines = [];
  for (const a of actions) {
    if ("tool" in a) lines.push(`tool ${a.tool}${a.keep ? " keep" : ""}`);
    else if (a.drag || a.touch) {
      const points = a.drag || a.touch;
      const [x0, y0] = points[0];
      if (a.drag) lines.push(`move ${x0} ${y0}`);
      lines.push(`press ${kLeft} ${x0} ${y0} ${a.ctrl ? 1 : 0}`);
      for (const [x, y] of points.slice(1)) lines.push(`move ${x} ${y}`);
      const [xn, yn] = points[points.length - 1];
      lines.push(`release ${xn} ${yn}`);
    } else if (a.twoFingers) {
      // The first finger's press ends where it began, and a turn starts there that
      // follows the second finger.
      const { hold, from, along } = a.twoFingers;
      lines.push(`press ${kLeft} ${hold[0]} ${hold[1]} 0`, `release ${hold[0]} ${hold[1]}`);
      lines.push(`press ${kLeft} ${hold[0]} ${hold[1]} 1`);
      const at = ([x, y]) => `${hold[0] + x - from[0]} ${hold[1] + y - from[1]}`;
      for (const p of along) lines.push(`move ${at(p)}`);
      lines.push(`release ${at(along[along.length - 1])}`);
    } else if ("snap" in a) lines.push(`snap ${a.snap ? 1 : 0}`);
    else if (a.key) lines.push(a.key);
    else if (a.nudge) lines.push(`nudge ${a.nudge[0]} ${a.nudge[1]}`);
    else if (a.properties) {
      lines.push("properties");
      for (const [n, text] of Object.entries(a.properties)) lines.push(`box ${n} ${text}`);
      lines.push(a.ok === false ? "cancel" : "ok");
    }
  }
  return `${lines.join("\n")}\n`;
}

const kKeys = {
  undo: ["Control", "z"],
  redo: ["Control", "y"],
  copy: ["Control", "c"],
  paste: ["Control", "v"],
  delete: ["Delete"],
  escape: ["Escape"],
};

async function press(page, keys) {
  for (const key of keys) await page.keyboard.down(key);
  for (const key of [...keys].reverse()) await page.keyboard.up(key);
}

async function perform(page, actions) {
  for (const a of actions) {
    if ("tool" in a) {
      await page.click(`#tool-box button[data-kind="${a.tool}"]`, { clickCount: a.keep ? 2 : 1 });
    } else if (a.drag) {
      const points = await Promise.all(a.drag.map(([x, y]) => screenPoint(page, x, y)));
      if (a.ctrl) await page.keyboard.down("Control");
      await page.mouse.move(points[0].x, points[0].y);
      await page.mouse.down();
      for (const p of points.slice(1)) await page.mouse.move(p.x, p.y);
      await page.mouse.up();
      if (a.ctrl) await page.keyboard.up("Control");
    } else if (a.touch) {
      const points = await Promise.all(a.touch.map(([x, y]) => screenPoint(page, x, y)));
      await page.touchscreen.touchStart(points[0].x, points[0].y);
      for (const p of points.slice(1)) await page.touchscreen.touchMove(p.x, p.y);
      await page.touchscreen.touchEnd();
    } else if (a.twoFingers) {
      const { hold, from, along } = a.twoFingers;
      const holdAt = await screenPoint(page, ...hold);
      const fromAt = await screenPoint(page, ...from);
      const first = await page.touchscreen.touchStart(holdAt.x, holdAt.y);
      const second = await page.touchscreen.touchStart(fromAt.x, fromAt.y);
      for (const p of along) {
        const to = await screenPoint(page, ...p);
        await second.move(to.x, to.y);
      }
      await second.end();
      await first.end();
    } else if ("snap" in a) {
      await page.click('.menu-opener[data-menu="viewMenu"]');
      await page.click('.menu button[name="snapAction"]');
    } else if (a.key) {
      await press(page, kKeys[a.key]);
    } else if (a.nudge) {
      const [dx, dy] = a.nudge;
      const arrow = dx < 0 ? "ArrowLeft" : dx > 0 ? "ArrowRight" : dy < 0 ? "ArrowUp" : "ArrowDown";
      await press(page, Math.abs(dx + dy) === 10 ? ["Shift", arrow] : [arrow]);
    } else if (a.properties) {
      await page.click("#propertiesButton");
      await page.waitForSelector("dialog.property-dialog[open]");
      for (const [n, text] of Object.entries(a.properties)) {
        await page.$eval(`dialog.property-dialog input[data-box="${n}"]`, (box) => {
          box.value = "";
        });
        await page.type(`dialog.property-dialog input[data-box="${n}"]`, text);
      }
      await page.click(
        `dialog.property-dialog button[name="${a.ok === false ? "cancelButton" : "okButton"}"]`,
      );
      await page.waitForSelector("dialog.property-dialog", { hidden: true });
    }
  }
  await settled(page);
}

// The page's experiment as its Save would write it.
async function pageFile(page) {
  return Buffer.from(await page.evaluate(() => [...quarnex.coreBridge.fileBytes()]));
}

// The file the desktop's core writes after the same actions.
async function desktopFile(actions) {
  const script = path.join(workDir, `script-${++scripts}.txt`);
  const out = `${script}.qvr`;
  fs.writeFileSync(script, scriptOf(actions));
  await run(replayEditing, script, out);
  return fs.readFileSync(out);
}

async function assertSameAsDesktop(page, actions, what) {
  const got = await pageFile(page);
  const want = await desktopFile(actions);
  assert.equal(got.toString("latin1"), want.toString("latin1"), what);
}

// One element of each kind but the note, each by a drag of its own.
const everyKind = [
  { tool: kind.rectangularGlass },
  {
    drag: [
      [100, 100],
      [140, 120],
      [180, 160],
    ],
  },
  { tool: kind.prism },
  {
    drag: [
      [250, 100],
      [280, 130],
      [300, 170],
    ],
  },
  { tool: kind.convexLens },
  {
    drag: [
      [380, 80],
      [380, 120],
      [382, 180],
    ],
  },
  { tool: kind.concaveLens },
  {
    drag: [
      [460, 80],
      [461, 130],
      [460, 190],
    ],
  },
  { tool: kind.convexMirror },
  {
    drag: [
      [560, 100],
      [590, 130],
      [620, 160],
    ],
  },
  { tool: kind.concaveMirror },
  {
    drag: [
      [660, 100],
      [690, 140],
      [720, 170],
    ],
  },
  { tool: kind.planeMirror },
  {
    drag: [
      [100, 400],
      [150, 420],
      [200, 450],
    ],
  },
  { tool: kind.lightRay },
  {
    drag: [
      [50, 300],
      [90, 300],
      [130, 302],
    ],
  },
  { tool: kind.plainLine },
  {
    drag: [
      [300, 450],
      [350, 470],
      [420, 500],
    ],
  },
  { tool: kind.semicircularGlass },
  {
    drag: [
      [150, 300],
      [170, 310],
      [190, 300],
    ],
  },
  { tool: kind.roundGlass },
  {
    drag: [
      [300, 300],
      [320, 305],
      [330, 300],
    ],
  },
  { tool: kind.screen },
  {
    drag: [
      [450, 260],
      [452, 300],
      [450, 340],
    ],
  },
  { tool: kind.pointSource },
  {
    drag: [
      [550, 280],
      [570, 285],
      [600, 290],
    ],
  },
  { tool: kind.parallelBeam },
  {
    drag: [
      [700, 260],
      [701, 300],
      [700, 340],
    ],
  },
];

test("every kind created by mouse gives the desktop's file", async () => {
  const { page } = await open(pageTemplate);
  let before = await pageFile(page);
  for (let i = 0; i < everyKind.length; i += 2) {
    await perform(page, everyKind.slice(i, i + 2));
    const now = await pageFile(page);
    assert.notEqual(
      now.toString("latin1"),
      before.toString("latin1"),
      `tool ${everyKind[i].tool} added an element`,
    );
    before = now;
  }
  await assertSameAsDesktop(page, everyKind, "every kind");
  expectQuiet();
});

test("a lens created and moved by touch gives the desktop's file", async () => {
  const { page } = await open(pageTemplate, { touch: true });
  const actions = [
    { tool: kind.convexLens },
    {
      touch: [
        [400, 150],
        [400, 200],
        [401, 260],
      ],
    },
    {
      touch: [
        [400, 200],
        [430, 210],
        [460, 220],
      ],
    },
  ];
  await perform(page, actions);
  await assertSameAsDesktop(page, actions, "by touch");
  expectQuiet();
});

test("snapping to the grid, from the View menu, gives the desktop's file", async () => {
  const { page } = await open(pageTemplate);
  const actions = [
    { snap: true },
    { tool: kind.lightRay },
    {
      drag: [
        [103, 97],
        [150, 120],
        [187, 152],
      ],
    },
    { tool: kind.plainLine },
    {
      drag: [
        [303, 397],
        [350, 420],
        [388, 452],
      ],
    },
    { snap: false },
    { tool: kind.plainLine },
    {
      drag: [
        [503, 397],
        [550, 420],
        [588, 452],
      ],
    },
  ];
  await perform(page, actions);
  const file = (await pageFile(page)).toString("latin1");
  assert.ok(file.includes("\r\n100\r\n100\r\n190\r\n150\r\n"), "the ray's ends on the grid");
  await assertSameAsDesktop(page, actions, "snapped");
  expectQuiet();
});

test("two fingers turn a plane mirror as Ctrl and the mouse do on the desktop", async () => {
  const { page } = await open(pageTemplate, { touch: true });
  const actions = [
    { tool: kind.planeMirror },
    {
      drag: [
        [400, 300],
        [450, 300],
        [500, 300],
      ],
    },
    {
      twoFingers: {
        hold: [450, 300],
        from: [450, 400],
        along: [
          [430, 400],
          [400, 390],
          [380, 380],
        ],
      },
    },
  ];
  await perform(page, actions.slice(0, 2));
  const before = await pageFile(page);
  await perform(page, actions.slice(2));
  assert.ok(!(await pageFile(page)).equals(before), "the mirror turned");
  await assertSameAsDesktop(page, actions, "turned by two fingers");
  expectQuiet();
});

// On the scene of every kind: a move, a turn, nudges, copy and paste, delete, undo
// and redo, and properties typed in.
const sequences = [
  [
    "a glass block moved and nudged",
    [
      {
        drag: [
          [140, 130],
          [160, 150],
          [170, 170],
        ],
      },
      { nudge: [1, 0] },
      { nudge: [0, 10] },
    ],
  ],
  [
    "a plane mirror turned with Ctrl",
    [
      {
        drag: [
          [150, 425],
          [160, 400],
          [170, 380],
        ],
        ctrl: true,
      },
    ],
  ],
  [
    "a prism copied, pasted at the pointer and deleted",
    [
      {
        drag: [
          [250, 169],
          [250, 169],
        ],
      },
      { key: "copy" },
      {
        drag: [
          [600, 400],
          [600, 400],
        ],
      },
      { key: "paste" },
      { key: "delete" },
      { key: "paste" },
    ],
  ],
  [
    "moves undone and redone",
    [
      {
        drag: [
          [140, 130],
          [200, 200],
        ],
      },
      {
        drag: [
          [90, 300],
          [90, 340],
        ],
      },
      { key: "undo" },
      { key: "undo" },
      { key: "redo" },
    ],
  ],
  [
    "a glass's index and a ray's angle typed in",
    [
      {
        drag: [
          [140, 130],
          [140, 130],
        ],
      },
      { properties: { 6: "1.7" } },
      {
        drag: [
          [90, 300],
          [90, 300],
        ],
      },
      { properties: { 5: "10" } },
      {
        drag: [
          [470, 300],
          [470, 300],
        ],
      },
      { properties: { 1: "20", 2: "-40" } },
    ],
  ],
  [
    "a cancelled dialog changes nothing",
    [
      {
        drag: [
          [140, 130],
          [140, 130],
        ],
      },
      { properties: { 6: "2" }, ok: false },
    ],
  ],
];
for (const [what, actions] of sequences) {
  test(`${what}: the page's file is the desktop's`, async () => {
    const { page } = await open(pageTemplate);
    const all = [...everyKind, ...actions];
    await perform(page, everyKind);
    const before = await pageFile(page);
    await perform(page, actions);
    const changes = !what.includes("changes nothing");
    assert.equal(
      (await pageFile(page)).equals(before),
      !changes,
      changes ? "the actions changed it" : "unchanged",
    );
    await assertSameAsDesktop(page, all, what);
    expectQuiet();
  });
}

// A random walk of editing actions, the same seed on both sides.
function randomActions(seed, count) {
  const random = new SplitMix(seed);
  const point = () => [10 + random.below(780), 10 + random.below(580)];
  const near = ([x, y]) => [
    Math.max(0, Math.min(799, x + random.below(81) - 40)),
    Math.max(0, Math.min(599, y + random.below(81) - 40)),
  ];
  const tools = Object.values(kind).filter((k) => k !== kind.note);
  const actions = [];
  for (let i = 0; i < count; ++i) {
    const choice = random.below(10);
    if (choice < 3) {
      const from = point();
      actions.push({ tool: tools[random.below(tools.length)] }, { drag: [from, near(from), near(from)] });
    } else if (choice < 6) {
      const from = point();
      actions.push({ drag: [from, near(from), near(from)], ctrl: choice === 5 });
    } else if (choice === 6) {
      const steps = [
        [-1, 0],
        [1, 0],
        [0, -1],
        [0, 10],
        [-10, 0],
        [0, -10],
      ];
      actions.push({ nudge: steps[random.below(steps.length)] });
    } else {
      actions.push({ key: ["copy", "paste", "delete", "undo", "redo"][random.below(5)] });
    }
  }
  return actions;
}

test("a seeded random sequence of editing gives the desktop's file", async () => {
  const { page } = await open(pageTemplate);
  const actions = [...everyKind, ...randomActions(20270103, 60)];
  await perform(page, actions);
  await assertSameAsDesktop(page, actions, "the random sequence");
  expectQuiet();
});

test("undo and redo give back the exact file of every step", async () => {
  const { page } = await open(pageTemplate);
  const files = [await pageFile(page)];
  const steps = [
    ...everyKind
      .slice(0, 6)
      .reduce((pairs, a, i, all) => (i % 2 ? pairs : [...pairs, all.slice(i, i + 2)]), []),
    [
      {
        drag: [
          [140, 130],
          [200, 200],
        ],
      },
    ],
    [{ nudge: [0, -10] }],
    [
      {
        drag: [
          [200, 200],
          [200, 200],
        ],
      },
      { properties: { 6: "1.9" } },
    ],
  ];
  for (const step of steps) {
    await perform(page, step);
    files.push(await pageFile(page));
  }
  for (let i = files.length - 2; i >= 0; --i) {
    await perform(page, [{ key: "undo" }]);
    assert.equal(
      (await pageFile(page)).toString("latin1"),
      files[i].toString("latin1"),
      `undone to step ${i}`,
    );
  }
  for (let i = 1; i < files.length; ++i) {
    await perform(page, [{ key: "redo" }]);
    assert.equal(
      (await pageFile(page)).toString("latin1"),
      files[i].toString("latin1"),
      `redone to step ${i}`,
    );
  }
  expectQuiet();
});

// Each dialog: the element made, a bad entry refused with the desktop's message and
// the box's name and rule under it, then a good one taken.
const dialogCases = [
  [
    kind.lightRay,
    [
      [50, 300],
      [130, 302],
    ],
    [90, 301],
    6,
    "0.5",
    "折射率倍数: 应为不小于 1 的有限数",
    "1.2",
  ],
  [
    kind.rectangularGlass,
    [
      [100, 100],
      [180, 160],
    ],
    [140, 130],
    6,
    "x",
    "折射率: 应为不小于 1 的有限数",
    "1.6",
  ],
  [
    kind.prism,
    [
      [250, 100],
      [300, 170],
    ],
    [250, 169],
    1,
    "",
    "X1: 应为有限数",
    "260",
  ],
  [
    kind.convexLens,
    [
      [380, 80],
      [382, 180],
    ],
    [381, 130],
    6,
    "0",
    "焦距: 应为大于 0 的有限数",
    "90",
  ],
  [
    kind.planeMirror,
    [
      [100, 400],
      [200, 450],
    ],
    [150, 425],
    5,
    "400",
    "角度: 应为 0 到 360 之间的度数 (不含 360)",
    "30",
  ],
  [
    kind.plainLine,
    [
      [300, 450],
      [420, 500],
    ],
    [360, 475],
    3,
    "abc",
    "X2: 应为有限数",
    "410",
  ],
  [
    kind.pointSource,
    [
      [550, 280],
      [600, 290],
    ],
    [550, 280],
    3,
    "40",
    "光线数: 应为 1 到 36 之间的整数",
    "12",
  ],
  [
    kind.parallelBeam,
    [
      [700, 260],
      [700, 340],
    ],
    [700, 300],
    7,
    "1",
    "光线数: 应为 2 到 30 之间的整数",
    "5",
  ],
  [
    kind.semicircularGlass,
    [
      [150, 300],
      [190, 300],
    ],
    [150, 300],
    3,
    "0",
    "r: 应为大于 0 的有限数",
    "60",
  ],
  [
    kind.roundGlass,
    [
      [300, 300],
      [330, 300],
    ],
    [300, 300],
    6,
    "0.5",
    "折射率: 应为不小于 1 的有限数",
    "2",
  ],
  [
    kind.screen,
    [
      [450, 260],
      [450, 340],
    ],
    [450, 300],
    5,
    "400",
    "角度: 应为 0 到 360 之间的度数 (不含 360)",
    "45",
  ],
];
for (const [tool, drag, at, box, bad, detail, good] of dialogCases) {
  test(`the dialog of kind ${tool} refuses ${JSON.stringify(bad)} and takes ${good}`, async () => {
    const { page } = await open(pageTemplate);
    const make = [{ tool }, { drag }, { drag: [at, at] }];
    await perform(page, make);
    await page.click("#propertiesButton");
    await page.waitForSelector("dialog.property-dialog[open]");
    const selector = `dialog.property-dialog input[data-box="${box}"]`;
    await page.$eval(selector, (input) => {
      input.value = "";
    });
    if (bad) await page.type(selector, bad);
    await page.keyboard.press("Enter");
    await page.waitForSelector("dialog.message-box[open]");
    const shown = await page.$$eval("dialog.message-box p", (ps) => ps.map((p) => p.textContent));
    assert.deepEqual(shown, ["你输入的数据有误", detail], "the refusal");
    await page.keyboard.press("Enter");
    await page.waitForSelector("dialog.message-box", { hidden: true });
    // The refused box gets the focus with its text selected.
    await page.waitForFunction(
      (n) => {
        const focused = document.activeElement;
        return (
          focused.dataset.box === n && focused.selectionEnd - focused.selectionStart === focused.value.length
        );
      },
      {},
      String(box),
    );
    await page.keyboard.type(good);
    await page.keyboard.press("Enter");
    await page.waitForSelector("dialog.property-dialog", { hidden: true });
    await assertSameAsDesktop(page, [...make, { properties: { [box]: good } }], "after the good entry");
    expectQuiet();
  });
}

test("the experiment's dialog and the note's take their entries", async () => {
  const { page } = await open(pageTemplate);
  await page.click("#propertiesButton");
  await page.waitForSelector("dialog.property-dialog[open]");
  assert.equal(await page.$eval("dialog.property-dialog", (d) => d.dataset.dialog), "0", "the experiment's");
  await page.$eval("dialog.property-dialog textarea", (memo) => {
    memo.value = "";
  });
  await page.type("dialog.property-dialog textarea", "棱镜\n色散");
  await page.click('dialog.property-dialog button[name="okButton"]');
  await page.waitForSelector("dialog.property-dialog", { hidden: true });
  const file = (await pageFile(page)).toString("latin1");
  const memo = Buffer.from("\xc0\xe2\xbe\xb5\r\n\xc9\xab\xc9\xa2", "latin1").toString("latin1");
  assert.ok(file.includes(memo), "the description in GB18030 with CR LF");

  await perform(page, [
    { tool: kind.note },
    {
      drag: [
        [300, 300],
        [300, 300],
      ],
    },
  ]);
  await page.waitForSelector('dialog.property-dialog[data-dialog="8"][open]');
  await page.$eval('dialog.property-dialog input[data-box="5"]', (text) => {
    text.value = "";
  });
  await page.type('dialog.property-dialog input[data-box="5"]', "Image");
  await page.click('dialog.property-dialog button[name="okButton"]');
  await page.waitForSelector("dialog.property-dialog", { hidden: true });
  assert.ok((await pageFile(page)).toString("latin1").includes("\r\nImage\r\n"), "the note's text");
  // One step undoes the note with its text.
  await perform(page, [{ key: "undo" }]);
  assert.ok(!(await pageFile(page)).toString("latin1").includes("Image"), "undone at once");
  expectQuiet();
});

test("Save downloads the desktop's bytes, and the File System Access API writes back", async () => {
  const { page } = await open(pageTemplate);
  await perform(page, everyKind.slice(0, 4));
  const want = await desktopFile(everyKind.slice(0, 4));
  // Without the API: a download named after the experiment.
  const downloads = path.join(workDir, "downloads");
  fs.rmSync(downloads, { recursive: true, force: true });
  fs.mkdirSync(downloads);
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.evaluate(() => {
    delete window.showSaveFilePicker;
    window.showSaveFilePicker = undefined;
  });
  await page.click("#saveButton");
  const saved = path.join(downloads, "未命名.qvr");
  for (let i = 0; i < 100 && !fs.existsSync(saved); ++i) await new Promise((r) => setTimeout(r, 50));
  assert.deepEqual(fs.readFileSync(saved), want, "the downloaded file");
  assert.equal(await page.title(), "未命名.qvr - Zorvath光学实验室 1.0", "saved: no mark");

  // With the API: Save As asks once, Save writes to the same file again.
  await page.evaluate(() => {
    window.written = [];
    window.asked = 0;
    window.showSaveFilePicker = async ({ suggestedName }) => {
      window.asked += 1;
      return {
        name: `chosen-${suggestedName}`,
        createWritable: async () => {
          const parts = [];
          return {
            write: async (bytes) => parts.push(...bytes),
            close: async () => window.written.push(parts),
          };
        },
      };
    };
  });
  await press(page, ["Control", "Shift", "S"]);
  await page.waitForFunction(() => window.written.length === 1);
  await perform(page, [
    {
      drag: [
        [140, 130],
        [150, 140],
      ],
    },
  ]);
  await press(page, ["Control", "s"]);
  await page.waitForFunction(() => window.written.length === 2);
  const { written, asked } = await page.evaluate(() => ({ written: window.written, asked: window.asked }));
  assert.equal(asked, 1, "Save As asked, Save did not");
  assert.deepEqual(Buffer.from(written[0]), want, "Save As wrote the file");
  assert.deepEqual(
    Buffer.from(written[1]),
    await desktopFile([
      ...everyKind.slice(0, 4),
      {
        drag: [
          [140, 130],
          [150, 140],
        ],
      },
    ]),
    "Save wrote the change back",
  );
  assert.equal(await page.title(), "chosen-未命名.qvr - Zorvath光学实验室 1.0", "the file's name");
  expectQuiet();
});

test("New asks the save question and keeps the work on Cancel", async () => {
  const { page } = await open(pageTemplate);
  await perform(page, everyKind.slice(0, 2));
  const before = await pageFile(page);
  await press(page, ["Control", "n"]);
  await page.waitForSelector("dialog.message-box[open]");
  assert.equal(await page.$eval("dialog.message-box p", (p) => p.textContent), "要保存当前实验吗?");
  await page.click('dialog.message-box button[name="cancel"]');
  await page.waitForSelector("dialog.message-box", { hidden: true });
  assert.deepEqual(await pageFile(page), before, "Cancel keeps the experiment");
  await press(page, ["Control", "n"]);
  await page.waitForSelector("dialog.message-box[open]");
  await page.click('dialog.message-box button[name="no"]');
  await settled(page);
  assert.notDeepEqual(await pageFile(page), before, "No empties it");
  assert.equal(await page.evaluate(() => quarnex.coreBridge.modified()), false, "nothing to save after New");
  expectQuiet();
});

test("the pupils' page the page writes is qvrtool page's, and its Edit button turns the editor on", async () => {
  const { page } = await open(pageTemplate);
  await perform(page, everyKind);
  const downloads = path.join(workDir, "pupils");
  fs.rmSync(downloads, { recursive: true, force: true });
  fs.mkdirSync(downloads);
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.click('.menu-opener[data-menu="fileMenu"]');
  await page.click('.menu button[name="generatePageItem"]');
  const written = path.join(downloads, "未命名.html");
  for (let i = 0; i < 100 && !fs.existsSync(written); ++i) await new Promise((r) => setTimeout(r, 50));
  const experiment = path.join(workDir, "pupils.qvr");
  fs.writeFileSync(experiment, await pageFile(page));
  const want = path.join(workDir, "pupils-by-qvrtool.html");
  await run(qvrtool, "page", experiment, "-o", want, "--template", pageTemplate);
  assert.ok(fs.readFileSync(written).equals(fs.readFileSync(want)), "byte for byte qvrtool page's");

  const { page: pupils } = await open(written);
  assert.equal(await pupils.$("#tool-box button"), null, "the player, without the tool box");
  await pupils.click("#editButton");
  await pupils.waitForSelector("#tool-box button");
  await perform(pupils, [
    {
      drag: [
        [140, 130],
        [150, 150],
      ],
    },
  ]);
  const moved = await desktopFile([
    ...everyKind,
    {
      drag: [
        [140, 130],
        [150, 150],
      ],
    },
  ]);
  assert.deepEqual(await pageFile(pupils), moved, "the pupil's copy, changed");
  expectQuiet();
});

test("every example opened in the editor and saved gives back its file byte for byte", async () => {
  const { page } = await open(pageTemplate);
  await page.evaluate(() => {
    window.showSaveFilePicker = undefined;
    window.showOpenFilePicker = undefined;
  });
  for (const name of fs.readdirSync(examplesDir).filter((n) => n.endsWith(".qvr"))) {
    const file = path.join(examplesDir, name);
    await (await page.$("#experiment-file")).uploadFile(file);
    await page.waitForFunction((n) => document.title.startsWith(n), {}, name);
    assert.equal(await page.evaluate(() => quarnex.coreBridge.modified()), false, `${name}: nothing to save`);
    assert.ok((await pageFile(page)).equals(fs.readFileSync(file)), `${name}: the same bytes`);
  }
  expectQuiet();
});

test("printing shows the work area across the page and the description below it", async () => {
  const { page } = await open(pageTemplate);
  await (await page.$("#experiment-file")).uploadFile(path.join(examplesDir, "prism-dispersion.qvr"));
  await page.waitForSelector('body[data-experiment="open"]');
  await page.emulateMediaType("print");
  await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
  const printed = await page.evaluate(() => {
    const shown = (id) => getComputedStyle(document.getElementById(id)).display !== "none";
    const canvas = document.getElementById("work-area").getBoundingClientRect();
    const text = document.getElementById("print-description");
    return {
      bars: ["menu-bar", "tool-bar", "tool-box", "status-bar"].filter(shown),
      across: Math.round(canvas.width) === document.body.clientWidth,
      below: text.getBoundingClientRect().top >= canvas.bottom,
      text: text.textContent,
    };
  });
  assert.deepEqual(printed.bars, [], "no bars on paper");
  assert.ok(printed.across && printed.below, "the work area across, the description below");
  assert.ok(printed.text.length > 0, "the description");
  assert.equal(printed.text, await page.evaluate(() => quarnex.coreBridge.description()));
  expectQuiet();
});

// The share of the picture's lit pixels that the SVG, drawn by the browser, lights
// in the same colour within a pixel.
async function svgLikeThePicture(page, svg) {
  return page.evaluate(async (text) => {
    const url = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = 800;
    canvas.height = 600;
    const context = canvas.getContext("2d");
    context.fillStyle = "#000";
    context.fillRect(0, 0, 800, 600);
    context.drawImage(image, 0, 0);
    const drawn = context.getImageData(0, 0, 800, 600).data;
    const picture = quarnex.coreBridge.picture();
    let lit = 0;
    let matched = 0;
    for (let y = 0; y < 600; ++y) {
      for (let x = 0; x < 800; ++x) {
        const at = (y * 800 + x) * 4;
        if (!picture[at] && !picture[at + 1] && !picture[at + 2]) continue;
        ++lit;
        let found = false;
        for (let dy = -1; dy <= 1 && !found; ++dy) {
          for (let dx = -1; dx <= 1 && !found; ++dx) {
            const n = ((y + dy) * 800 + (x + dx)) * 4;
            if (x + dx < 0 || x + dx >= 800 || y + dy < 0 || y + dy >= 600) continue;
            found = [0, 1, 2].every((c) => Math.abs(drawn[n + c] - picture[at + c]) <= 24);
          }
        }
        if (found) ++matched;
      }
    }
    return matched / lit;
  }, svg);
}

test("Export Picture writes the work area as PNG and as SVG, on white paper when chosen", async () => {
  const { page } = await open(pageTemplate);
  const downloads = path.join(workDir, "pictures");
  fs.rmSync(downloads, { recursive: true, force: true });
  fs.mkdirSync(downloads);
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await (await page.$("#experiment-file")).uploadFile(path.join(examplesDir, "convex-lens-image.qvr"));
  await page.waitForSelector('body[data-experiment="open"]');
  await settled(page);
  const exportAs = async (extension, onPaper) => {
    await page.click('.menu-opener[data-menu="fileMenu"]');
    await page.click('.menu button[name="exportPictureItem"]');
    await page.waitForSelector("dialog.picture-export[open]");
    await page.click(`dialog.picture-export input[value="${extension}"]`);
    const checked = await page.$eval("dialog.picture-export input[name=onPaper]", (c) => c.checked);
    if (checked !== onPaper) await page.click("dialog.picture-export input[name=onPaper]");
    await page.click('dialog.picture-export button[name="ok"]');
    const file = path.join(downloads, `convex-lens-image${extension}`);
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
    const bytes = fs.readFileSync(file);
    fs.rmSync(file);
    return bytes;
  };
  const png = await exportAs(".png", false);
  assert.deepEqual([...png.subarray(1, 4)].map((c) => String.fromCharCode(c)).join(""), "PNG");
  const svg = (await exportAs(".svg", false)).toString("utf8");
  assert.ok(svg.startsWith("<?xml") && svg.includes("<polyline"), "an SVG of strokes");
  // Dashes are laid out along a line's length in SVG but by pixel steps in the
  // picture, and the browser's glyphs are its own: most lit pixels, not all, match.
  const like = await svgLikeThePicture(page, svg);
  assert.ok(like >= 0.8, `the SVG draws what the work area shows: ${like}`);
  const paper = (await exportAs(".svg", true)).toString("utf8");
  const background = (text) => text.match(/<rect [^>]*fill="(#[0-9a-f]+)"/)[1];
  assert.deepEqual([background(svg), background(paper)], ["#000000", "#ffffff"], "the background");
  expectQuiet();
});

test("the work area's menu opens on a right press and on a long touch, and its entries act", async () => {
  for (const by of ["mouse", "touch"]) {
    const { page } = await open(pageTemplate, { touch: by === "touch" });
    await perform(page, everyKind.slice(0, 2));
    const at = await screenPoint(page, 140, 130);
    if (by === "mouse") {
      await page.mouse.click(at.x, at.y, { button: "right" });
    } else {
      const finger = await page.touchscreen.touchStart(at.x, at.y);
      await page.waitForSelector('.menu[data-menu="workAreaMenu"]', { timeout: 3000 });
      await finger.end();
    }
    await page.waitForSelector('.menu[data-menu="workAreaMenu"]');
    const entries = await page.$$eval(".menu button", (buttons) => buttons.map((b) => [b.name, b.disabled]));
    assert.deepEqual(
      entries,
      [
        ["copyEntry", false],
        ["pasteEntry", true],
        ["deleteEntry", false],
        ["propertiesEntry", false],
      ],
      `${by}: the entries, paste without a copy`,
    );
    await page.click('.menu button[name="deleteEntry"]');
    await settled(page);
    const want = await desktopFile([
      ...everyKind.slice(0, 2),
      {
        drag: [
          [140, 130],
          [140, 130],
        ],
      },
      { key: "delete" },
    ]);
    assert.deepEqual(await pageFile(page), want, `${by}: the glass deleted`);
  }
  expectQuiet();
});
