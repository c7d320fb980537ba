// Opens the browser benchmark page (build/web-bench) in Debian's Chromium in a
// phone's viewport (390 x 844 points, 3 pixels a point) and prints its frame
// times as JSON, once with and once without homing bullets.
// Usage: node bench.mjs FOLDER
import { resolve } from 'node:path';
import { launchChromium } from './chromium.mjs';
import { serveFolder } from './serve.mjs';

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const folder = resolve(process.argv[2] ?? 'build/web-bench');
const { server, url } = await serveFolder(folder);
const browser = await launchChromium();
try {
  const context = await browser.newContext(PHONE);
  for (const homing of [4, 0]) {
    const page = await context.newPage();
    await page.goto(`${url}bench.html?homing=${homing}`);
    await page.waitForFunction(() => window.benchResult, null, { timeout: 120000 });
    console.log(JSON.stringify(await page.evaluate(() => window.benchResult)));
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
