// Boots the game in the page: loads the interface font, the wasm and the packed
// content, restores the saved files, then runs one game frame per animation
// frame and draws it.
import { Game } from './game.js';
import { Input } from './input.js';
import { BuildFiles, registerWorker } from './offline.js';
import { ScreenWakeLock, enterFullScreenOnce, vibrate } from './phone.js';
import { FONT_FAMILY, Renderer, textsOf } from './renderer.js';
import { Sound } from './sound.js';
import { SoundControls } from './sound-controls.js';
import { StorageMirror } from './storage.js';

const CONTENT_FOLDER = '/content';
const DATA_FOLDER = '/persistent';
const FONT_FILE = 'DejaVuSans.ttf';
// Held while the page is out of sight or not in front: the game pauses its run.
const FOCUS_LOST_CONTROL = '<Window>/focusLost';
// A portrait screen: wider windows show the game letterboxed at this width over height.
const WIDEST_ASPECT = 9 / 16;
// The engine caps one frame's time itself; this only keeps a tab that slept from
// reporting hours.
const LONGEST_FRAME_SECONDS = 1;
const FRAME_STATISTICS_WINDOW = 120;

const canvas = document.getElementById('screen');
const stage = document.getElementById('stage');
const status = document.getElementById('status');
const problems = document.getElementById('problems');
const build = new BuildFiles(document.getElementById('build'));

function showProblems(text) {
  status.textContent = '';
  problems.textContent = text;
  problems.hidden = false;
}

// The canvas takes the largest portrait rect that fits inside the safe area, its
// backing store at the device's pixel density so that shapes and texts stay sharp.
function fitCanvas() {
  const style = getComputedStyle(stage);
  const roomWidth = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const roomHeight = stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
  const width = Math.min(roomWidth, roomHeight * WIDEST_ASPECT);
  const density = window.devicePixelRatio || 1;
  canvas.style.width = `${width}px`;
  canvas.style.height = `${roomHeight}px`;
  canvas.width = Math.max(1, Math.round(width * density));
  canvas.height = Math.max(1, Math.round(roomHeight * density));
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

// A page hidden or left pauses the run, as a desktop window losing focus does;
// coming back only lets go, so the player resumes when ready.
function pauseWhenLeft(game) {
  const left = (isLeft) => game.setControl(FOCUS_LOST_CONTROL, isLeft);
  document.addEventListener('visibilitychange', () => left(document.visibilityState === 'hidden'));
  window.addEventListener('blur', () => left(true));
  window.addEventListener('focus', () => left(false));
}

function run(game, storage) {
  const renderer = new Renderer(canvas);
  const sound = new Sound(game);
  const soundControls = new SoundControls(game);
  const wakeLock = new ScreenWakeLock();
  const fullScreen = enterFullScreenOnce(document.documentElement);
  new Input(canvas, game, {
    onGesture: () => {
      sound.unlock();
      fullScreen();
    },
    onMuteKey: () => soundControls.toggleMute(),
  });
  pauseWhenLeft(game);
  game.setVibrationAvailable('vibrate' in navigator);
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
    sound.setVolume(game.audibleVolume());
    sound.play(game.soundNumbers());
    const vibration = game.vibration();
    if (vibration > 0) {
      vibrate(vibration);
      page.vibrations += 1;
    }
    storage.sync();
    wakeLock.want(game.runPlaying());
    if (page.firstFrameMs === null) {
      page.firstFrameMs = drawEnd;
      status.textContent = '';
      registerWorker(build);
    }
    page.frames += 1;
    requestAnimationFrame(frame);
  };

  page.frameTimes = () => times.summary();
  page.fileSystem = game.module.FS;
  page.dataFolder = DATA_FOLDER;
  page.sceneName = () => game.sceneName();
  page.objectPosition = (path) => game.objectPosition(path);
  page.playUntilShown = (frames, paths) => game.playUntilShown(frames, paths, canvas.width, canvas.height);
  page.wakeLockHeld = () => wakeLock.held;
  page.runPlaying = () => game.runPlaying();
  page.sound = () => ({ ...game.soundSettings(), audible: sound.volume });
  page.paused = () => game.paused();
  // Texts on the screen with their rects and lines in CSS pixels from the top-left
  // corner; each line's width as the page measures it in the font it draws with.
  page.texts = () => {
    const box = canvas.getBoundingClientRect();
    const density = canvas.width / box.width;
    const toLeft = (x) => box.left + x / density;
    const toTop = (y) => box.top + (canvas.height - y) / density;
    return textsOf(game.drawNumbers(), game.drawText()).map(({ text, fontSize, minX, minY, maxX, maxY, lines }) => ({
      text,
      left: toLeft(minX),
      right: toLeft(maxX),
      top: toTop(maxY),
      bottom: toTop(minY),
      lines: lines.map((line) => ({
        text: line.text,
        left: toLeft(line.x),
        right: toLeft(line.x + renderer.measure(line.text, fontSize)),
        baseline: toTop(line.y),
      })),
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

// A page address with ?seed=N plays the same runs every time, for tests and for
// reproducing what someone saw.
function seedAsked() {
  const seed = new URLSearchParams(window.location.search).get('seed');
  return seed !== null && /^\d+$/.test(seed) ? Number(seed) : null;
}

async function download(file) {
  const response = await fetch(build.name(file));
  if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
  return response.arrayBuffer();
}

// The font the engine measured every line with, under a family name of its own.
async function loadFont() {
  const face = new FontFace(FONT_FAMILY, await download(FONT_FILE));
  document.fonts.add(await face.load());
}

async function boot() {
  window.velmora = { build: build.version, firstFrameMs: null, frames: 0, vibrations: 0, failed: false };
  fitCanvas();
  window.addEventListener('resize', fitCanvas);
  let module;
  try {
    // The packed content is fetched here rather than by the generated loader,
    // which on a failed download would only log it and never finish.
    const [contentBytes] = await Promise.all([download('velmora.data'), loadFont()]);
    module = await createVelmora({
      getPreloadedPackage: () => contentBytes,
      locateFile: (file) => build.name(file),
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
  if (!game.start(CONTENT_FOLDER, DATA_FOLDER, seedAsked())) {
    window.velmora.failed = true;
    showProblems(`The game's content is broken:\n${game.problems()}`);
    return;
  }
  run(game, storage);
}

boot();
