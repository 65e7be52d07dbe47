// A screenshot of a page in headless Chromium, for the README (docs/web-page.png):
//   node web/screenshot.mjs PAGE.html OUT.png [WIDTH HEIGHT]
import { launchBrowser, openPage, settled } from "./tests/browser.mjs";

const [page, out, width = "1280", height = "800"] = process.argv.slice(2);
const browser = await launchBrowser();
try {
  const { page: tab } = await openPage(browser, page);
  await tab.setViewport({ width: Number(width), height: Number(height) });
  await settled(tab);
  await tab.screenshot({ path: out });
} finally {
  await browser.close();
}
