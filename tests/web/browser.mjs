// SPDX-License-Identifier: GPL-3.0-or-later
// The page in headless Chromium, opened from file:// with every network request
// blocked: the page must not ask for any.
import fs from "node:fs";
import { pathToFileURL } from "node:url";
import { PNG } from "pngjs";
import puppeteer from "puppeteer-core";

export const kWindow = { width: 1280, height: 800 };

// Debian's Chromium, or the one $CHROMIUM names; null when there is none.
export function chromiumPath() {
  for (const candidate of [process.env.CHROMIUM, "/usr/bin/chromium", "/usr/bin/chromium-browser"]) {
    if (candidate && fs.existsSync(candidate)) return candidate;
  }
  return null;
}

// Debian's Chromium runs headless as root only without its sandbox.
export async function launchBrowser() {
  return puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"],
  });
}

// The browser's preferred languages, as navigator.languages gives them, from before
// the page's first script; with `storageRefused`, the page's storage is refused, as
// some browsers refuse it to a page opened from file://.
async function setBrowser(page, languages, storageRefused) {
  await page.evaluateOnNewDocument(
    (preferred, refused) => {
      Object.defineProperty(navigator, "languages", { get: () => preferred });
      Object.defineProperty(navigator, "language", { get: () => preferred[0] });
      if (refused) {
        Object.defineProperty(window, "localStorage", {
          get: () => {
            throw new DOMException("storage refused", "SecurityError");
          },
        });
      }
    },
    languages,
    storageRefused,
  );
}

// Opens the page file and waits until it has started (the embedded experiment
// open, or the editor ready), in a browser whose languages are `languages`, on a
// screen of `viewport` (puppeteer's viewport: size, device pixels, mobile).
// `blocked` collects every request that was refused.
export async function openPage(
  browser,
  file,
  { touch = false, languages = ["zh-CN", "zh"], storageRefused = false, viewport = kWindow } = {},
) {
  const page = await browser.newPage();
  await page.setViewport({ ...viewport, hasTouch: touch });
  await setBrowser(page, languages, storageRefused);
  const address = pathToFileURL(file).href;
  const blocked = [];
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const url = request.url();
    // Data and blob addresses are the page's own bytes (its pictures, its downloads).
    if (url === address || url.startsWith("data:") || url.startsWith("blob:")) return request.continue();
    blocked.push(url);
    return request.abort();
  });
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  return { page, blocked, errors };
}

// Resolves once the page's picture is on the canvas: the core handles every event at
// once, and a slow run shows each piece before its wait.
export async function settled(page) {
  await page.evaluate(async () => {
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  });
}

// The canvas's pixels, RGBA.
export async function canvasPixels(page) {
  const address = await page.evaluate(() => document.getElementById("work-area").toDataURL("image/png"));
  return PNG.sync.read(Buffer.from(address.slice(address.indexOf(",") + 1), "base64")).data;
}

// Where picture pixel (x, y) is on the screen: a quarter pixel in from its top-left
// corner, which stays inside it when touch positions are rounded to whole pixels.
export async function screenPoint(page, x, y) {
  return page.evaluate(
    (px, py) => {
      const box = document.getElementById("work-area").getBoundingClientRect();
      return { x: box.left + ((px + 0.25) * box.width) / 800, y: box.top + ((py + 0.25) * box.height) / 600 };
    },
    x,
    y,
  );
}
