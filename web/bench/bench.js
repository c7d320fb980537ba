// Times frames of the combat benchmark's scene (1,000 bullets, 100 enemies) in
// this browser, with the same waves as the native benchmark: the scene is put
// back every so many frames, outside the timing. Each frame, one an animation
// frame as the page runs them, is the game's step, then its drawing as the page
// draws (the render list built and flattened in the wasm, then filled on the
// canvas by the page's renderer), on a canvas the size of the window at its
// pixel density. ?homing=N as in the native one.
import { Renderer } from './renderer.js';

const WARM_UP_WAVES = 2;
const MEASURED_WAVES = 10;

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return {
    meanMs: sorted.reduce((sum, value) => sum + value, 0) / sorted.length,
    medianMs: sorted[Math.floor(sorted.length / 2)],
    p95Ms: sorted[Math.floor(sorted.length * 0.95)],
  };
}

function drawing(module) {
  const numbers = module.HEAPF32.subarray(module._combat_draw_numbers() >> 2,
    (module._combat_draw_numbers() >> 2) + module._combat_draw_number_count());
  const start = module._combat_draw_text();
  return [numbers, module.HEAPU8.subarray(start, start + module._combat_draw_text_length())];
}

async function measure() {
  const homingEvery = Number(new URLSearchParams(location.search).get('homing') ?? 4);
  const canvas = document.getElementById('screen');
  const density = window.devicePixelRatio || 1;
  canvas.style.width = `${window.innerWidth}px`;
  canvas.style.height = `${window.innerHeight}px`;
  canvas.width = Math.round(window.innerWidth * density);
  canvas.height = Math.round(window.innerHeight * density);
  const renderer = new Renderer(canvas);
  const module = await createVelmoraBench();
  module._combat_create(homingEvery);
  const framesPerWave = module._combat_frames_per_wave();
  const step = [];
  const list = [];
  const draw = [];
  const nextFrame = () => new Promise((done) => requestAnimationFrame(done));
  for (let wave = 0; wave < WARM_UP_WAVES + MEASURED_WAVES; ++wave) {
    module._combat_reset();
    for (let frame = 1; frame < framesPerWave; ++frame) {
      await nextFrame();
      const stepStart = performance.now();
      module._combat_frame();
      const drawStart = performance.now();
      module._combat_list(canvas.width, canvas.height);
      const paintStart = performance.now();
      renderer.draw(...drawing(module));
      const drawEnd = performance.now();
      if (wave < WARM_UP_WAVES) continue;
      step.push(drawStart - stepStart);
      list.push(paintStart - drawStart);
      draw.push(drawEnd - drawStart);
    }
  }
  return {
    homingEvery,
    canvas: [canvas.width, canvas.height],
    frames: step.length,
    step: summary(step),
    list: summary(list),
    draw: summary(draw),
    stepAndDraw: summary(step.map((value, index) => value + draw[index])),
  };
}

measure().then((result) => {
  window.benchResult = result;
  document.getElementById('result').textContent = JSON.stringify(result, null, 2);
}, (error) => {
  window.benchResult = { error: String(error) };
  document.getElementById('result').textContent = String(error);
});
