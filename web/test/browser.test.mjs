// Plays the built page (build/web) in Debian's Chromium on a phone-sized touch
// viewport: it must load without a console error, a tap on the menu's start
// button must start a run, a touch drag and the keys must move the ship, the
// screen must stay awake during the run, every line of the choice panels must
// fit its rect, sound must mute and the safe area stay clear, and what it shows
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
const screenshotFolder = join(repository, 'build/web-test');
const screenshotFile = join(screenshotFolder, 'phone.png');
// The autopilot meets each of these soon on this seed.
const SEED = 3;
const CHOICE_PANELS = ['ChoicePanels/LevelUpPanel', 'ChoicePanels/EnemyUpgradeView', 'ChoicePanels/AfterBossOptions'];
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
    await page.goto(`${served.url}?seed=${SEED}`);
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

  // A first run's tips hold the world a moment while they are read.
  const whilePlaying = () => page.waitForFunction(() => window.velmora.runPlaying(), null, { timeout: 10000 });

  test('a touch drag moves the ship by the finger movement', async () => {
    await page.waitForFunction((ship) => window.velmora.objectPosition(ship), SHIP, { timeout: 5000 });
    await whilePlaying();
    const before = await page.evaluate((ship) => window.velmora.objectPosition(ship), SHIP);
    assert.ok(before, `the scene has the object '${SHIP}'`);
    await touchDrag(page, { x: 195, y: 600 }, { x: 275, y: 600 });
    const moved = await page.evaluate((ship) => window.velmora.objectPosition(ship), SHIP);
    assert.ok(moved.x > before.x + 0.5, `the ship moved right: from ${before.x} to ${moved.x}`);
  });

  test('the arrow keys and W, A, S, D steer the ship as on the desktop', async () => {
    for (const [key, sign] of [['ArrowLeft', -1], ['KeyD', 1]]) {
      await whilePlaying();
      const before = await page.evaluate((ship) => window.velmora.objectPosition(ship), SHIP);
      await page.keyboard.down(key);
      await page.waitForTimeout(250);
      await page.keyboard.up(key);
      const after = await page.evaluate((ship) => window.velmora.objectPosition(ship), SHIP);
      assert.ok(sign * (after.x - before.x) > 0.3, `${key} moved the ship from ${before.x} to ${after.x}`);
    }
  });

  test('the run pauses when the page is left and goes on once the player resumes', async () => {
    assert.equal(await page.evaluate(() => window.velmora.paused()), false);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await page.waitForFunction(() => window.velmora.paused(), null, { timeout: 5000 });
    await page.waitForFunction(() => !window.velmora.wakeLockHeld(), null, { timeout: 5000 });
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    assert.equal(await page.evaluate(() => window.velmora.paused()), true, 'coming back leaves the run paused');
    const resume = await findText(page, 'RESUME');
    assert.ok(resume, 'the pause panel shows RESUME');
    await page.touchscreen.tap((resume.left + resume.right) / 2, (resume.top + resume.bottom) / 2);
    await page.waitForFunction(() => !window.velmora.paused(), null, { timeout: 10000 });
  });

  test('the screen stays awake during a run and may sleep while a choice holds it', async () => {
    await page.waitForFunction(() => window.velmora.wakeLockHeld(), null, { timeout: 5000 });
    const shown = await page.evaluate((panels) => window.velmora.playUntilShown(60 * 60, panels), CHOICE_PANELS);
    assert.ok(shown >= 0, 'the autopilot met a choice within a minute of play');
    await page.waitForFunction(() => !window.velmora.wakeLockHeld(), null, { timeout: 5000 });
  });

  // Each panel as the autopilot meets it on the seed, looked at in a screenshot.
  test('every line on the choice panels fits its rect', async (context) => {
    mkdirSync(screenshotFolder, { recursive: true });
    const remaining = [...CHOICE_PANELS];
    for (let tries = 0; remaining.length > 0 && tries < 10; ++tries) {
      const shown = await page.evaluate((panels) => window.velmora.playUntilShown(60 * 60, panels), remaining);
      if (shown < 0) continue;
      const panel = remaining.splice(shown, 1)[0];
      await page.waitForFunction((seen) => window.velmora.frames > seen + 1, await page.evaluate(() => window.velmora.frames));
      writeFileSync(join(screenshotFolder, `${panel.split('/').pop()}.png`), await page.screenshot({ type: 'png' }));
      const texts = await page.evaluate(() => window.velmora.texts());
      let lines = 0;
      for (const text of texts) {
        for (const line of text.lines) {
          ++lines;
          assert.ok(line.left >= text.left - 0.01 && line.right <= text.right + 0.01,
            `${panel}: '${line.text}' of '${text.text}' spans ${line.left.toFixed(1)}..${line.right.toFixed(1)}, its rect ${text.left.toFixed(1)}..${text.right.toFixed(1)}`);
        }
      }
      context.diagnostic(`${panel}: ${lines} lines within their rects`);
    }
    assert.deepEqual(remaining, [], 'the autopilot met every choice panel');
    context.diagnostic(`${await page.evaluate(() => window.velmora.vibrations)} vibrations asked for hits so far`);
  });

  // The player's settings, which the game keeps in its settings file, hold the volume and mute.
  test('M, the page\'s sound button and its slider mute and set the volume', async () => {
    const sound = () => page.evaluate(() => window.velmora.sound());
    const nextFrame = async () => page.waitForFunction((seen) => window.velmora.frames > seen + 1,
      await page.evaluate(() => window.velmora.frames));
    await page.keyboard.press('KeyM');
    await nextFrame();
    assert.equal((await sound()).muted, true);
    assert.equal((await sound()).audible, 0);
    await page.keyboard.press('KeyM');
    assert.equal((await sound()).muted, false);
    await page.tap('#sound-toggle');
    await page.fill('#volume', '40');
    await page.tap('#mute');
    await nextFrame();
    const set = await sound();
    assert.ok(Math.abs(set.volume - 0.4) < 1e-6 && set.muted && set.audible === 0, JSON.stringify(set));
    await page.tap('#mute');
    await nextFrame();
    assert.ok(Math.abs((await sound()).audible - 0.4) < 1e-6);
    await page.tap('#sound-toggle');
    assert.equal(await page.isHidden('#sound-panel'), true);
    const kept = await page.evaluate(() => window.velmora.fileSystem.readFile(`${window.velmora.dataFolder}/settings.json`, { encoding: 'utf8' }));
    assert.match(kept, /"volume":\s*0\.4/);
  });

  test('a notch and rounded corners cover neither the game nor the page\'s buttons', async () => {
    const insets = { top: 47, right: 0, bottom: 34, left: 0 };
    const boxes = await page.evaluate(async (inset) => {
      for (const side of Object.keys(inset)) document.documentElement.style.setProperty(`--safe-${side}`, `${inset[side]}px`);
      window.dispatchEvent(new Event('resize'));
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      const result = { screen: box('screen'), sound: box('sound-controls'), height: window.innerHeight };
      for (const side of Object.keys(inset)) document.documentElement.style.removeProperty(`--safe-${side}`);
      window.dispatchEvent(new Event('resize'));
      return result;
    }, insets);
    for (const [name, box] of Object.entries({ screen: boxes.screen, sound: boxes.sound })) {
      assert.ok(box.top >= insets.top - 0.5 && box.bottom <= boxes.height - insets.bottom + 0.5,
        `${name} spans ${box.top}..${box.bottom} of ${boxes.height}`);
    }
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
