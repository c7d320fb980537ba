// Boots the game in the page: loads the wasm and the packed content, restores the
// saved files, then runs one game frame per animation frame and draws it.
import { Game } from './game.js';
import { Input } from './input.js';
import { Renderer, textsOf } from './renderer.js';
import { Sound } from './sound.js';
import { StorageMirror } from './storage.js';

const CONTENT_FOLDER = '/content';
const DATA_FOLDER = '/persistent';
// A portrait screen: wider windows show the game letterboxed at this width over height.
const WIDEST_ASPECT = 9 / 16;
// The engine caps one frame's time itself; this only keeps a tab that slept from
// reporting hours.
const LONGEST_FRAME_SECONDS = 1;
const FRAME_STATISTICS_WINDOW = 120;

const canvas = document.getElementById('screen');
const status = document.getElementById('status');
const problems = document.getElementById('problems');

function showProblems(text) {
  status.textContent = '';
  problems.textContent = text;
  problems.hidden = false;
}

// The canvas takes the largest portrait rect that fits, its backing store at the
// device's pixel density so that shapes and texts stay sharp.
function fitCanvas() {
  const width = Math.min(window.innerWidth, window.innerHeight * WIDEST_ASPECT);
  const height = window.innerHeight;
  const density = window.devicePixelRatio || 1;
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  canvas.width = Math.max(1, Math.round(width * density));
  canvas.height = Math.max(1, Math.round(height * density));
}

// Rolling times of the last frames, in milliseconds, for tools and tests.
class FrameTimes {
  constructor() {
    this.step = [];
    this.draw = [];
  }

  add(stepMs, drawMs) {
    this.step.push(stepMs);
    this.draw.push(drawMs);
    if (this.step.length > FRAME_STATISTICS_WINDOW) {
      this.step.shift();
      this.draw.shift();
    }
  }

  summary() {
    const mean = (values) => values.reduce((sum, value) => sum + value, 0) / Math.max(1, values.length);
    return { frames: this.step.length, stepMs: mean(this.step), drawMs: mean(this.draw) };
  }
}

function run(game, storage) {
  const renderer = new Renderer(canvas);
  const sound = new Sound(game);
  new Input(canvas, game, () => sound.unlock());
  const times = new FrameTimes();
  const page = window.velmora;
  let last = null;

  const frame = (now) => {
    const seconds = last === null ? 0 : Math.min((now - last) / 1000, LONGEST_FRAME_SECONDS);
    last = now;
    const stepStart = performance.now();
    game.step(seconds, canvas.width, canvas.height);
    const drawStart = performance.now();
    renderer.draw(game.drawNumbers(), game.drawText());
    const drawEnd = performance.now();
    times.add(drawStart - stepStart, drawEnd - drawStart);
    sound.play(game.soundNumbers());
    storage.sync();
    if (page.firstFrameMs === null) {
      page.firstFrameMs = drawEnd;
      status.textContent = '';
    }
    page.frames += 1;
    requestAnimationFrame(frame);
  };

  page.frameTimes = () => times.summary();
  page.fileSystem = game.module.FS;
  page.dataFolder = DATA_FOLDER;
  page.sceneName = () => game.sceneName();
  page.objectPosition = (path) => game.objectPosition(path);
  // Texts on the screen with their rects in CSS pixels from the top-left corner.
  page.texts = () => {
    const density = canvas.width / canvas.getBoundingClientRect().width;
    const box = canvas.getBoundingClientRect();
    return textsOf(game.drawNumbers(), game.drawText()).map(({ text, minX, minY, maxX, maxY }) => ({
      text,
      left: box.left + minX / density,
      right: box.left + maxX / density,
      top: box.top + (canvas.height - maxY) / density,
      bottom: box.top + (canvas.height - minY) / density,
    }));
  };
  requestAnimationFrame(frame);
}

// Pages may be refused local storage (private modes, blocked site data); the game
// then still runs and keeps its files until the page closes.
function localStorageOrNone() {
  try {
    return window.localStorage;
  } catch (error) {
    console.warn(`No local storage, nothing is kept after this page closes: ${error.message ?? error}`);
    return null;
  }
}

async function download(file) {
  const response = await fetch(file);
  if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
  return response.arrayBuffer();
}

async function boot() {
  window.velmora = { firstFrameMs: null, frames: 0, failed: false };
  fitCanvas();
  window.addEventListener('resize', fitCanvas);
  let module;
  try {
    // The packed content is fetched here rather than by the generated loader,
    // which on a failed download would only log it and never finish.
    const contentBytes = await download('velmora.data');
    module = await createVelmora({
      getPreloadedPackage: () => contentBytes,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    });
  } catch (error) {
    window.velmora.failed = true;
    showProblems(`The game could not be loaded: ${error.message ?? error}`);
    return;
  }
  const game = new Game(module);
  const storage = new StorageMirror(module.FS, DATA_FOLDER, localStorageOrNone());
  storage.restore();
  if (!game.start(CONTENT_FOLDER, DATA_FOLDER)) {
    window.velmora.failed = true;
    showProblems(`The game's content is broken:\n${game.problems()}`);
    return;
  }
  run(game, storage);
}

boot();
