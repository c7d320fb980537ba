// Turns a built page folder (the wasm, the packed content and the page's own
// files, as the CMake build leaves them) into the folder that is served:
//   - every file but the page itself, the service worker and the manifest gets
//     its content's hash in its name (velmora.3f9a1c2e.wasm), so that a name
//     can be cached for good and two builds never share a name with different
//     content; the page's scripts import each other under those names;
//   - the icons are drawn from the ship's sprite in the content;
//   - index.html names the hashed files and carries the build's description,
//     velmora.webmanifest the icons, sw.js the build's version and file list;
//   - beside each file that compresses, FILE.br and FILE.gz for the server.
// Usage: node package.mjs BUILT_FOLDER OUTPUT_FOLDER CONTENT_FOLDER
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { drawIcon, readSprite } from './icons.mjs';

const PAGE = 'index.html';
const SERVICE_WORKER_SOURCE = 'service-worker.js';
const SERVICE_WORKER = 'sw.js';
const MANIFEST = 'velmora.webmanifest';
const ICON_SPRITE = 'assets/sprites/ShipWhiteSprite.json';
// The menu's background, in the manifest, the page and behind the icons.
const BACKGROUND = [0.07, 0.08, 0.12];
// How far the ship reaches from an icon's centre: maskable icons keep it inside
// the circle of 80 % that every mask shape leaves visible.
const ICONS = [
  { name: 'icon-192.png', size: 192, fill: 0.8, purpose: 'any' },
  { name: 'icon-512.png', size: 512, fill: 0.8, purpose: 'any' },
  { name: 'icon-maskable-512.png', size: 512, fill: 0.56, purpose: 'maskable' },
  { name: 'apple-touch-icon.png', size: 180, fill: 0.7, purpose: null },
];
const UNCOMPRESSED = new Set(['.png']);
const IMPORT = /(\bfrom\s*|\bimport\s*\(\s*)'\.\/([\w.-]+\.js)'/g;

function contentHash(bytes) {
  return createHash('sha256').update(bytes).digest('hex').slice(0, 8);
}

function hashedName(name, bytes) {
  const extension = extname(name);
  return `${basename(name, extension)}.${contentHash(bytes)}${extension}`;
}

function hexColour(rgb) {
  return `#${rgb.map((channel) => Math.round(channel * 255).toString(16).padStart(2, '0')).join('')}`;
}

// The page's modules name each other by their plain names; a module's hash is
// taken once the names it imports are the hashed ones, so a change anywhere
// below it renames it too.
function hashFiles(sources) {
  const names = new Map();
  const contents = new Map();
  const visiting = new Set();
  const settle = (name) => {
    if (names.has(name)) return names.get(name);
    if (!sources.has(name)) throw new Error(`package: a module imports './${name}', which the build lacks`);
    if (visiting.has(name)) throw new Error(`package: './${name}' imports itself through others`);
    visiting.add(name);
    let bytes = sources.get(name);
    if (extname(name) === '.js') {
      bytes = Buffer.from(bytes.toString('utf8').replace(IMPORT, (_, lead, imported) => `${lead}'./${settle(imported)}'`));
    }
    visiting.delete(name);
    const hashed = hashedName(name, bytes);
    names.set(name, hashed);
    contents.set(hashed, bytes);
    return hashed;
  };
  for (const name of sources.keys()) settle(name);
  return { names, contents };
}

function manifest(names) {
  return JSON.stringify({
    name: 'Velmora',
    short_name: 'Velmora',
    description: 'A vertical shoot-\'em-up: steer with a finger, switch between white and black.',
    id: './',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'portrait',
    background_color: hexColour(BACKGROUND),
    theme_color: hexColour(BACKGROUND),
    icons: ICONS.filter((icon) => icon.purpose).map((icon) => ({
      src: names.get(icon.name), sizes: `${icon.size}x${icon.size}`, type: 'image/png', purpose: icon.purpose,
    })),
  }, null, 2);
}

// References in src and href attributes to built files take their hashed names.
function page(source, names, build) {
  const linked = source.replace(/\b(src|href)="([^"]+)"/g, (whole, attribute, file) =>
    names.has(file) ? `${attribute}="${names.get(file)}"` : whole);
  const description = JSON.stringify(build).replace(/</g, '\\u003c');
  return linked
    .replace('<script id="build" type="application/json">{}</script>',
      `<script id="build" type="application/json">${description}</script>`)
    .replace(/<meta name="theme-color" content="[^"]*">/, `<meta name="theme-color" content="${hexColour(BACKGROUND)}">`);
}

function writeCompressed(folder, name, bytes) {
  if (UNCOMPRESSED.has(extname(name))) return;
  const brotli = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  const gzip = gzipSync(bytes, { level: 9 });
  if (brotli.length < bytes.length) writeFileSync(join(folder, `${name}.br`), brotli);
  if (gzip.length < bytes.length) writeFileSync(join(folder, `${name}.gz`), gzip);
}

function main() {
  const [built, output, content] = process.argv.slice(2);
  if (!content) {
    console.error('usage: node package.mjs BUILT_FOLDER OUTPUT_FOLDER CONTENT_FOLDER');
    process.exit(2);
  }
  const sources = new Map();
  for (const name of readdirSync(built)) {
    if (name !== PAGE && name !== SERVICE_WORKER_SOURCE) sources.set(name, readFileSync(join(built, name)));
  }
  const ship = readSprite(join(content, ICON_SPRITE));
  for (const icon of ICONS) sources.set(icon.name, drawIcon(ship, icon.size, BACKGROUND, icon.fill));

  const { names, contents } = hashFiles(sources);
  const files = [...contents.keys()].sort();
  const build = { version: contentHash(Buffer.from(files.join('\n'))), files: Object.fromEntries(names) };
  contents.set(MANIFEST, Buffer.from(manifest(names)));
  contents.set(PAGE, Buffer.from(page(readFileSync(join(built, PAGE), 'utf8'), names, build)));
  const cached = ['./', MANIFEST, ...files];
  const worker = `const BUILD = ${JSON.stringify({ version: build.version, files: cached })};\n`;
  contents.set(SERVICE_WORKER, Buffer.from(worker + readFileSync(join(built, SERVICE_WORKER_SOURCE), 'utf8')));

  rmSync(output, { recursive: true, force: true });
  mkdirSync(output, { recursive: true });
  for (const [name, bytes] of contents) {
    writeFileSync(join(output, name), bytes);
    writeCompressed(output, name, bytes);
  }
  console.log(`package: build ${build.version}, ${contents.size} files in ${output}`);
}

main();
