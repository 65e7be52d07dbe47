// SPDX-License-Identifier: GPL-3.0-or-later
// A screenshot of a page in headless Chromium, for the README (docs/web-page.png),
// in a browser preferring LANGUAGE (zh-CN unless given):
//   node web/screenshot.mjs PAGE.html OUT.png [WIDTH HEIGHT [LANGUAGE]]
import { launchBrowser, openPage, settled } from "../tests/web/browser.mjs";

const [page, out, width = "1280", height = "800", language = "zh-CN"] = process.argv.slice(2);
const browser = await launchBrowser();
try {
  const { page: tab } = await openPage(browser, page, { languages: [language] });
  await tab.setViewport({ width: Number(width), height: Number(height) });
  await settled(tab);
  await tab.screenshot({ path: out });
} finally {
  await browser.close();
}
