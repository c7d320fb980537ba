// Plays the built page (build/web) in Debian's Chromium on a phone-sized touch
// viewport: it must load without a console error, a tap on the menu's start
// button must start a run, a touch drag must move the ship, and what it shows
// must not be blank.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchChromium } from '../tools/chromium.mjs';
import { serveFolder } from '../tools/serve.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageFolder = join(repository, 'build/web');
const screenshotFile = join(repository, 'build/web-test/phone.png');
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SHIP = 'ShipArrow';

describe('the game in a phone browser', () => {
  let server;
  let browser;
  let page;
  const consoleErrors = [];

  before(async () => {
    const served = await serveFolder(pageFolder);
    server = served.server;
    browser = await launchChromium();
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

  test('loads the wasm and the content and draws frames', async (context) => {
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
    context.diagnostic(`first frame ${Math.round(await page.evaluate(() => window.velmora.firstFrameMs))} ms after navigation`);
  });

  // The menu's start button opens the game; without a menu the game is open already.
  test('a tap on the start button starts a run', async (context) => {
    const start = await findText(page, 'START');
    if (!start) {
      context.skip(`the first scene '${await page.evaluate(() => window.velmora.sceneName())}' shows no START button`);
      return;
    }
    assert.notEqual(await page.evaluate(() => window.velmora.sceneName()), 'GameScene');
    await page.touchscreen.tap((start.left + start.right) / 2, (start.top + start.bottom) / 2);
    await page.waitForFunction(() => window.velmora.sceneName() === 'GameScene', null, { timeout: 5000 });
  });

  test('a touch drag moves the ship by the finger movement', async () => {
    await page.waitForFunction((ship) => window.velmora.objectPosition(ship), SHIP, { timeout: 5000 });
    const before = await page.evaluate((ship) => window.velmora.objectPosition(ship), SHIP);
    assert.ok(before, `the scene has the object '${SHIP}'`);
    await touchDrag(page, { x: 195, y: 600 }, { x: 275, y: 600 });
    const moved = await page.evaluate((ship) => window.velmora.objectPosition(ship), SHIP);
    assert.ok(moved.x > before.x + 0.5, `the ship moved right: from ${before.x} to ${moved.x}`);
  });

  test('what the page shows is not blank', async (context) => {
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
    const times = await page.evaluate(() => window.velmora.frameTimes());
    context.diagnostic(`last ${times.frames} frames: step ${times.stepMs.toFixed(2)} ms, draw ${times.drawMs.toFixed(2)} ms`);
  });

  test('files the game writes to its data folder survive a reload', async () => {
    const frames = await page.evaluate(() => window.velmora.frames);
    await page.evaluate(() => {
      const { fileSystem, dataFolder } = window.velmora;
      fileSystem.mkdirTree(`${dataFolder}/probe`);
      fileSystem.writeFile(`${dataFolder}/probe/kept.json`, '{"best": 1200}');
      fileSystem.writeFile(`${dataFolder}/probe/dropped.json`, '{}');
    });
    await page.waitForFunction((seen) => window.velmora.frames > seen + 2, frames);
    await page.evaluate(() => window.velmora.fileSystem.unlink(`${window.velmora.dataFolder}/probe/dropped.json`));
    await page.waitForFunction((seen) => window.velmora.frames > seen + 5, frames);
    assert.equal(await page.evaluate(() => localStorage.getItem('velmora:file:probe/kept.json')), '{"best": 1200}');
    assert.equal(await page.evaluate(() => localStorage.getItem('velmora:file:probe/dropped.json')), null);

    await page.reload();
    await page.waitForFunction(() => window.velmora && window.velmora.frames > 2, null, { timeout: 30000 });
    const restored = await page.evaluate(() => {
      const { fileSystem, dataFolder } = window.velmora;
      return { kept: fileSystem.readFile(`${dataFolder}/probe/kept.json`, { encoding: 'utf8' }),
        dropped: fileSystem.analyzePath(`${dataFolder}/probe/dropped.json`).exists };
    });
    assert.deepEqual(restored, { kept: '{"best": 1200}', dropped: false });
  });

  test('no console error appeared', () => {
    assert.deepEqual(consoleErrors, []);
  });
});

// The first text on the screen that reads `text`, with its rect in CSS pixels.
async function findText(page, text) {
  const texts = await page.evaluate(() => window.velmora.texts());
  return texts.find((shown) => shown.text === text) ?? null;
}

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
