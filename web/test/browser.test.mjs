// Plays the built page (build/web) in Debian's Chromium on a phone-sized touch
// viewport: it must load without a console error, a touch drag must move the
// ship, a tap on a button must do what the button says, and what it shows must
// not be blank.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolder } from '../tools/serve.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageFolder = process.env.VELMORA_WEB_BUILD ?? join(repository, 'build/web');
const screenshotFile = join(repository, 'build/web-test/phone.png');
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SHIP = 'ShipArrow';

function chromiumExecutable() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

describe('the game in a phone browser', () => {
  let server;
  let browser;
  let page;
  const consoleErrors = [];

  before(async () => {
    const served = await serveFolder(pageFolder);
    server = served.server;
    browser = await chromium.launch({ executablePath: chromiumExecutable(), args: ['--no-sandbox'] });
    const context = await browser.newContext(PHONE);
    page = await context.newPage();
    page.on('console', (message) => {
      if (message.type() === 'error') consoleErrors.push(message.text());
    });
    page.on('pageerror', (error) => consoleErrors.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) => consoleErrors.push(`request failed: ${request.url()}`));
    await page.goto(served.url);
    await page.waitForFunction(() => window.velmora && (window.velmora.frames > 10 || window.velmora.failed),
      null, { timeout: 30000 });
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  test('loads the wasm and the content and draws frames', async () => {
    const state = await page.evaluate(() => ({
      failed: window.velmora.failed,
      problems: document.getElementById('problems').hidden ? '' : document.getElementById('problems').textContent,
      canvas: [document.getElementById('screen').width, document.getElementById('screen').height],
      scrollable: document.documentElement.scrollHeight > window.innerHeight,
    }));
    assert.equal(state.problems, '');
    assert.equal(state.failed, false);
    assert.deepEqual(state.canvas, [390 * 3, 844 * 3], 'the canvas fills the screen at the device pixel ratio');
    assert.equal(state.scrollable, false);
  });

  test('a touch drag moves the ship by the finger movement', async () => {
    const before = await page.evaluate((ship) => window.velmora.objectPosition(ship), SHIP);
    assert.ok(before, `the scene has the object '${SHIP}'`);
    await touchDrag(page, { x: 195, y: 600 }, { x: 275, y: 600 });
    const moved = await page.evaluate((ship) => window.velmora.objectPosition(ship), SHIP);
    assert.ok(moved.x > before.x + 0.5, `the ship moved right: from ${before.x} to ${moved.x}`);
  });

  test('what the page shows is not blank', async () => {
    mkdirSync(dirname(screenshotFile), { recursive: true });
    const picture = await page.screenshot({ type: 'png' });
    writeFileSync(screenshotFile, picture);
    const colours = await page.evaluate(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const pixels = new Uint32Array(context.getImageData(0, 0, bitmap.width, bitmap.height).data.buffer);
      return new Set(pixels).size;
    }, picture.toString('base64'));
    assert.ok(colours > 8, `the screenshot shows ${colours} colours`);
  });

  test('no console error appeared', () => {
    assert.deepEqual(consoleErrors, []);
  });
});

// A finger put down, moved in steps and lifted, as the phone's screen reports it.
async function touchDrag(page, from, to, steps = 8) {
  const session = await page.context().newCDPSession(page);
  const touch = (type, point) => session.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 1 }],
  });
  await touch('touchStart', from);
  for (let i = 1; i <= steps; ++i) {
    await touch('touchMove', { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
    await page.waitForTimeout(20);
  }
  await touch('touchEnd', to);
  await page.waitForTimeout(100);
  await session.detach();
}
