// The installed game: the page must be installable (Chrome's own list of what
// keeps a page from installing stays empty), play from its cache with the
// network cut, and take a new build whole when one is served: the old build's
// cache goes, and nothing of it is left.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchChromiumWithProfile } from '../tools/chromium.mjs';
import { serveFolder } from '../tools/serve.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const builtPage = join(repository, 'build/web-cmake/page');
const packager = join(repository, 'web/tools/package.mjs');
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

function packageBuild(from, to) {
  execFileSync('node', [packager, from, to, join(repository, 'content')], { stdio: 'pipe' });
}

async function loaded(page) {
  await page.waitForFunction(() => window.velmora && (window.velmora.frames > 10 || window.velmora.failed),
    null, { timeout: 30000 });
  assert.equal(await page.evaluate(() => window.velmora.failed), false);
}

// Asks `check` every tenth of a second until it answers true, for a minute at most.
async function until(check, what) {
  for (let tries = 0; tries < 600; ++tries) {
    if (await check()) return;
    await new Promise((done) => setTimeout(done, 100));
  }
  assert.fail(`waited in vain until ${what}`);
}

// Resolves once the service worker of the page's build controls it.
async function workerInControl(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
}

describe('the game installed and offline', () => {
  let scratch;
  let site;
  let server;
  let url;
  let context;
  let page;

  before(async () => {
    scratch = mkdtempSync(join(tmpdir(), 'velmora-offline-'));
    site = join(scratch, 'site');
    packageBuild(builtPage, site);
    ({ server, url } = await serveFolder(site));
    context = await launchChromiumWithProfile(join(scratch, 'profile'), PHONE);
    page = context.pages()[0] ?? await context.newPage();
    await page.goto(url);
    await loaded(page);
  });

  after(async () => {
    await context?.close();
    server?.close();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  test('the page reports no installability errors', async () => {
    const session = await context.newCDPSession(page);
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await session.detach();
  });

  test('a second load with the network cut plays', async (context_) => {
    await workerInControl(page);
    await context.setOffline(true);
    try {
      await page.reload();
      await loaded(page);
      context_.diagnostic(`first frame from the cache ${Math.round(await page.evaluate(() => window.velmora.firstFrameMs))} ms after navigation`);
      const start = (await page.evaluate(() => window.velmora.texts())).find((shown) => shown.text === 'START');
      assert.ok(start, 'the menu shows its START button');
      await page.touchscreen.tap((start.left + start.right) / 2, (start.top + start.bottom) / 2);
      await page.waitForFunction(() => window.velmora.sceneName() === 'GameScene', null, { timeout: 5000 });
    } finally {
      await context.setOffline(false);
    }
  });

  test('a new build replaces the old one whole', async () => {
    await workerInControl(page);
    const oldBuild = await page.evaluate(() => window.velmora.build);
    const changed = join(scratch, 'changed');
    mkdirSync(changed);
    cpSync(builtPage, changed, { recursive: true });
    appendFileSync(join(changed, 'velmora.css'), '\n/* the next build */\n');
    packageBuild(changed, site);

    // The worker looks for a new build (on each load, here at once) and takes over
    // once it has kept all of it; the load after that is the new build's.
    await page.evaluate(async () => {
      const tookOver = new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
      await (await navigator.serviceWorker.getRegistration()).update();
      await tookOver;
    });
    await page.reload();
    await loaded(page);
    assert.notEqual(await page.evaluate(() => window.velmora.build), oldBuild, 'the load after the new worker took over');
    const cached = () => page.evaluate(async () => {
      const names = (await caches.keys()).filter((name) => name.startsWith('velmora-'));
      const files = [];
      for (const name of names) {
        for (const request of await (await caches.open(name)).keys()) files.push(new URL(request.url).pathname.slice(1));
      }
      return { names, files, version: window.velmora.build, wanted: Object.values(JSON.parse(document.getElementById('build').textContent).files) };
    });
    await until(async () => {
      if ((await cached()).names.length === 1) return true;
      await page.reload();
      await loaded(page);
      return false;
    }, 'the old build\'s cache is gone');
    const kept = await cached();
    assert.deepEqual(kept.names, [`velmora-${kept.version}`]);
    for (const file of kept.wanted) assert.ok(kept.files.includes(file), `the new build's ${file} is cached`);
    assert.equal(kept.files.length, kept.wanted.length + 2, 'the cache holds the page, the manifest and the build\'s files only');
  });
});
