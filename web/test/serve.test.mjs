// The page server without a browser: requests an attacker would send must each get a
// refusal and leave the server serving, nothing outside the folder may be reached, and
// built files come precompressed and with cache headers that suit their names.
// The server runs as a program of its own, as scripts/play-web.sh runs it, so that a
// request that stops it shows as refused connections; as an unprivileged user, so that
// a file without read permission really cannot be read.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const serverScript = fileURLToPath(new URL('../tools/serve.mjs', import.meta.url));
const NOBODY = 65534;

let scratch;
let server;
let port;

function makeFolders() {
  scratch = mkdtempSync(join(tmpdir(), 'velmora-serve-'));
  chmodSync(scratch, 0o755);
  const outside = join(scratch, 'outside');
  const page = join(scratch, 'page');
  mkdirSync(outside);
  mkdirSync(page);
  writeFileSync(join(outside, 'secret.txt'), 'SECRET');
  writeFileSync(join(page, 'index.html'), '<p>page</p>');
  writeFileSync(join(page, 'sw.js'), 'worker');
  writeFileSync(join(page, 'manifest.webmanifest'), '{}');
  writeFileSync(join(page, 'velmora.3f9a1c2e.wasm'), 'plain wasm');
  writeFileSync(join(page, 'velmora.3f9a1c2e.wasm.br'), 'brotli wasm');
  writeFileSync(join(page, 'velmora.3f9a1c2e.wasm.gz'), 'gzip wasm');
  writeFileSync(join(page, 'only-gzip.js'), 'plain js');
  writeFileSync(join(page, 'only-gzip.js.gz'), 'gzip js');
  writeFileSync(join(page, 'locked.txt'), 'LOCKED');
  chmodSync(join(page, 'locked.txt'), 0o000);
  writeFileSync(join(page, 'leaky.js'), 'plain leaky');
  symlinkSync(join(outside, 'secret.txt'), join(page, 'leaky.js.br'));
  symlinkSync(outside, join(page, 'outside-dir'));
  symlinkSync(join(outside, 'secret.txt'), join(page, 'outside-file.txt'));
  symlinkSync(join(page, 'index.html'), join(page, 'inside-link.html'));
  execFileSync('mkfifo', [join(page, 'pipe.json')]);
  return page;
}

function startServer(page) {
  const asNobody = process.getuid() === 0 ? { uid: NOBODY, gid: NOBODY } : {};
  // The checkout may sit where that user cannot read (root's home), so it runs a copy.
  const script = join(scratch, 'serve.mjs');
  copyFileSync(serverScript, script);
  server = spawn(process.execPath, [script, page, '0'], { ...asNobody, stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((done, fail) => {
    server.once('exit', (code) => fail(new Error(`the server exited with ${code}`)));
    server.stdout.on('data', (chunk) => {
      const address = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(chunk.toString());
      if (address) done(Number(address[1]));
    });
  });
}

// Sends the path exactly as written, without the normalising a URL object would do.
function send(path, { method = 'GET', headers = {} } = {}) {
  return new Promise((done, fail) => {
    const outgoing = request({ host: '127.0.0.1', port, path, method, headers }, (response) => {
      let body = '';
      response.setEncoding('latin1');
      response.on('data', (chunk) => (body += chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body }));
    });
    outgoing.on('error', fail);
    outgoing.end();
  });
}

async function assertStillServing() {
  const page = await send('/');
  assert.equal(page.status, 200);
  assert.equal(page.body, '<p>page</p>');
}

before(async () => {
  port = await startServer(makeFolders());
});

after(() => {
  server?.kill();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

describe('requests that must be refused', () => {
  const cases = [
    { path: '/%', status: 400 },
    { path: '/%zz', status: 400 },
    { path: '/%ff', status: 400 },
    { path: '/%E0%A4%A', status: 400 },
    { path: '/%c0%ae%c0%ae', status: 400 },
    { path: '/index.html%00', status: 400 },
    { path: '/locked.txt', status: 403 },
    { path: '/outside-dir/secret.txt', status: 404 },
    { path: '/outside-file.txt', status: 404 },
    { path: '/../outside/secret.txt', status: 404 },
    { path: '/%2e%2e/outside/secret.txt', status: 404 },
    { path: '/..%2foutside%2fsecret.txt', status: 404 },
    { path: '/pipe.json', status: 404 },
    { path: '/missing.js', status: 404 },
    { path: '/index.html', method: 'POST', status: 405 },
    { path: '/index.html', method: 'PUT', status: 405 },
    { path: '/index.html', method: 'DELETE', status: 405 },
    { path: '/index.html', method: 'TRACE', status: 405 },
    { path: '/index.html', method: 'OPTIONS', status: 405 },
  ];
  for (const { path, method = 'GET', status } of cases) {
    test(`${method} ${path} gets ${status} and the server serves on`, async () => {
      const answer = await send(path, { method });
      assert.equal(answer.status, status);
      assert.doesNotMatch(answer.body, /SECRET|LOCKED|page/);
      if (status === 405) assert.equal(answer.headers.allow, 'GET, HEAD');
      await assertStillServing();
    });
  }

  test('a compressed sibling that links out of the folder is passed over', async () => {
    const answer = await send('/leaky.js', { headers: { 'Accept-Encoding': 'br' } });
    assert.equal(answer.status, 200);
    assert.equal(answer.body, 'plain leaky');
    assert.equal(answer.headers['content-encoding'], undefined);
  });
});

describe('files that are served', () => {
  test('a link that stays inside the folder is followed', async () => {
    const answer = await send('/inside-link.html');
    assert.equal(answer.status, 200);
    assert.equal(answer.body, '<p>page</p>');
  });

  test('HEAD gives the headers of GET without the body', async () => {
    const answer = await send('/velmora.3f9a1c2e.wasm', { method: 'HEAD' });
    assert.equal(answer.status, 200);
    assert.equal(answer.headers['content-length'], String('plain wasm'.length));
    assert.equal(answer.body, '');
  });

  const encodings = [
    { path: '/velmora.3f9a1c2e.wasm', accept: 'gzip, deflate, br', body: 'brotli wasm', coding: 'br' },
    { path: '/velmora.3f9a1c2e.wasm', accept: 'gzip', body: 'gzip wasm', coding: 'gzip' },
    { path: '/velmora.3f9a1c2e.wasm', accept: 'br;q=0, gzip;q=0.5', body: 'gzip wasm', coding: 'gzip' },
    { path: '/velmora.3f9a1c2e.wasm', accept: '*', body: 'brotli wasm', coding: 'br' },
    { path: '/velmora.3f9a1c2e.wasm', accept: 'br;q=0, *;q=0', body: 'plain wasm' },
    { path: '/velmora.3f9a1c2e.wasm', accept: 'identity', body: 'plain wasm' },
    { path: '/velmora.3f9a1c2e.wasm', body: 'plain wasm' },
    { path: '/only-gzip.js', accept: 'br, gzip', body: 'gzip js', coding: 'gzip' },
    { path: '/only-gzip.js', accept: 'br', body: 'plain js' },
  ];
  for (const { path, accept, body, coding } of encodings) {
    test(`${path} with Accept-Encoding ${accept ?? '(none)'} comes as ${coding ?? 'itself'}`, async () => {
      const answer = await send(path, { headers: accept ? { 'Accept-Encoding': accept } : {} });
      assert.equal(answer.status, 200);
      assert.equal(answer.body, body);
      assert.equal(answer.headers['content-encoding'], coding);
      assert.equal(answer.headers['content-length'], String(body.length));
      assert.equal(answer.headers.vary, 'Accept-Encoding');
      assert.equal(answer.headers['content-type'], path.endsWith('.wasm') ? 'application/wasm' : 'text/javascript; charset=utf-8');
    });
  }

  const caching = [
    { path: '/velmora.3f9a1c2e.wasm', cache: 'public, max-age=31536000, immutable' },
    { path: '/', cache: 'no-cache' },
    { path: '/index.html', cache: 'no-cache' },
    { path: '/sw.js', cache: 'no-cache' },
    { path: '/manifest.webmanifest', cache: 'no-cache' },
  ];
  for (const { path, cache } of caching) {
    test(`${path} is cached as ${cache}`, async () => {
      const answer = await send(path, { headers: { 'Accept-Encoding': 'br' } });
      assert.equal(answer.status, 200);
      assert.equal(answer.headers['cache-control'], cache);
    });
  }
});
