// Serves a built page folder on 127.0.0.1 only, with the types browsers insist
// on (wasm must be application/wasm to compile while it downloads).
// As a program: node serve.mjs FOLDER [PORT]; prints the address it listens on.
//
// No request may stop it or reach outside the folder: a path that does not decode is
// refused, links are followed before the folder's bounds are checked, and a file that
// cannot be read is refused rather than left to fail while streaming.
import { constants } from 'node:fs';
import { open, realpath } from 'node:fs/promises';
import { STATUS_CODES, createServer } from 'node:http';
import { basename, extname, join, sep } from 'node:path';
import { pipeline } from 'node:stream';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
};

// Precompressed siblings the build may leave beside a file, best first.
const ENCODINGS = [
  { coding: 'br', suffix: '.br' },
  { coding: 'gzip', suffix: '.gz' },
];

// A name carrying a content hash (velmora.3f9a1c2e.wasm) never changes content, so it
// may be kept for good; anything else (the page, a service worker, a manifest) is
// asked for afresh each time.
const HASHED_NAME = /[.-][0-9a-f]{8,}\.[^.]+$/i;

function cacheControl(file) {
  return HASHED_NAME.test(basename(file)) ? 'public, max-age=31536000, immutable' : 'no-cache';
}

// The decoded path of the request, or null when it does not decode.
function requestedPath(url) {
  try {
    const path = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
    return path.includes('\0') ? null : path;
  } catch {
    return null;
  }
}

// The codings the client takes, in our order of preference (Accept-Encoding, q=0 refuses).
function acceptedEncodings(header) {
  const weights = new Map();
  for (const part of (header ?? '').split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';').map((piece) => piece.trim());
    const quality = parameters.find((parameter) => parameter.startsWith('q='));
    if (name) weights.set(name, quality ? Number(quality.slice(2)) : 1);
  }
  return ENCODINGS.filter(({ coding }) => (weights.get(coding) ?? weights.get('*') ?? 0) > 0);
}

function statusFor(error) {
  return error.code === 'EACCES' || error.code === 'EPERM' ? 403 : 404;
}

// Opens `file` only when, with every link followed, it is a regular file inside the
// folder. Non-blocking, so that a named pipe cannot hold a worker thread.
async function openInside(realRoot, file) {
  let handle;
  try {
    const real = await realpath(file);
    if (!real.startsWith(realRoot + sep)) return { status: 404 };
    handle = await open(real, constants.O_RDONLY | constants.O_NONBLOCK);
    const info = await handle.stat();
    if (info.isFile()) return { status: 200, handle, info };
    await handle.close();
    return { status: 404 };
  } catch (error) {
    await handle?.close();
    return { status: statusFor(error) };
  }
}

// The precompressed sibling the client takes, if there is one, else the file itself.
async function openVariant(realRoot, file, acceptEncoding) {
  for (const { coding, suffix } of acceptedEncodings(acceptEncoding)) {
    const sibling = await openInside(realRoot, file + suffix);
    if (sibling.status === 200) return { ...sibling, coding };
  }
  return openInside(realRoot, file);
}

function sendStatus(response, status, headers = {}) {
  response.writeHead(status, { 'Content-Type': 'text/plain', ...headers });
  response.end(STATUS_CODES[status]);
}

async function respond(realRoot, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    sendStatus(response, 405, { Allow: 'GET, HEAD' });
    return;
  }
  const path = requestedPath(request.url);
  if (path === null) {
    sendStatus(response, 400);
    return;
  }
  const file = join(realRoot, path.endsWith('/') ? `${path}index.html` : path);
  const variant = await openVariant(realRoot, file, request.headers['accept-encoding']);
  if (variant.status !== 200) {
    sendStatus(response, variant.status);
    return;
  }
  response.writeHead(200, {
    'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
    'Content-Length': variant.info.size,
    'Cache-Control': cacheControl(file),
    Vary: 'Accept-Encoding',
    ...(variant.coding ? { 'Content-Encoding': variant.coding } : {}),
  });
  if (request.method === 'HEAD') {
    await variant.handle.close();
    response.end();
    return;
  }
  // A read that fails halfway can only cut the response short.
  pipeline(variant.handle.createReadStream(), response, () => {});
}

// Resolves to { server, url } once listening; port 0 takes any free port.
export async function serveFolder(folder, port = 0) {
  const realRoot = await realpath(folder);
  const server = createServer((request, response) => {
    respond(realRoot, request, response).catch(() => {
      if (response.headersSent) response.destroy();
      else sendStatus(response, 500);
    });
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const { url } = await serveFolder(folder, Number(port ?? 0));
  console.log(`Serving ${await realpath(folder)} at ${url} (Ctrl+C stops)`);
}
