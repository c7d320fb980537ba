// A page built with broken content (tests/content/broken) must say what is
// broken on the page itself, with the file and the place, and run no game.
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchChromium } from '../tools/chromium.mjs';
import { serveFolder } from '../tools/serve.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageFolder = join(repository, 'build/web-broken-content');

let server;
let url;
let browser;

before(async () => {
  ({ server, url } = await serveFolder(pageFolder));
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

test('content errors show on the page', async () => {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.velmora?.failed, null, { timeout: 30000 });
  const shown = await page.evaluate(() => ({
    visible: !document.getElementById('problems').hidden,
    text: document.getElementById('problems').textContent,
    frames: window.velmora.frames,
  }));
  assert.equal(shown.visible, true);
  assert.match(shown.text, /project\.json: \/gravity: unknown setting/);
  assert.match(shown.text, /templates\/Ship\.json: \/components\/0\/type: expected a component type, 'Rocket' is not one/);
  assert.equal(shown.frames, 0);
});
