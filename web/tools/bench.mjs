// Opens the browser benchmark page (build/web-bench) in Debian's Chromium and
// prints its frame times as JSON, once without and once with homing bullets.
// Usage: node bench.mjs FOLDER
import { resolve } from 'node:path';
import { launchChromium } from './chromium.mjs';
import { serveFolder } from './serve.mjs';

const folder = resolve(process.argv[2] ?? 'build/web-bench');
const { server, url } = await serveFolder(folder);
const browser = await launchChromium();
try {
  for (const homing of [4, 0]) {
    const page = await browser.newPage();
    await page.goto(`${url}bench.html?homing=${homing}`);
    await page.waitForFunction(() => window.benchResult, null, { timeout: 120000 });
    console.log(JSON.stringify(await page.evaluate(() => window.benchResult)));
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
