// Times frames of the combat benchmark's scene (1,000 bullets, 100 enemies) in
// this browser, with the same waves as the native benchmark: the scene is put
// back every so many frames, outside the timing. ?homing=N as in the native one.
const WARM_UP_WAVES = 2;
const MEASURED_WAVES = 20;

async function measure() {
  const homingEvery = Number(new URLSearchParams(location.search).get('homing') ?? 4);
  const module = await createVelmoraBench();
  module._combat_create(homingEvery);
  const framesPerWave = module._combat_frames_per_wave();
  const frameTimes = [];
  for (let wave = 0; wave < WARM_UP_WAVES + MEASURED_WAVES; ++wave) {
    module._combat_reset();
    for (let frame = 1; frame < framesPerWave; ++frame) {
      const start = performance.now();
      module._combat_frame();
      if (wave >= WARM_UP_WAVES) frameTimes.push(performance.now() - start);
    }
  }
  frameTimes.sort((a, b) => a - b);
  const mean = frameTimes.reduce((sum, value) => sum + value, 0) / frameTimes.length;
  return {
    homingEvery,
    frames: frameTimes.length,
    meanMs: mean,
    medianMs: frameTimes[Math.floor(frameTimes.length / 2)],
    p95Ms: frameTimes[Math.floor(frameTimes.length * 0.95)],
  };
}

measure().then((result) => {
  window.benchResult = result;
  document.getElementById('result').textContent = JSON.stringify(result, null, 2);
}, (error) => {
  window.benchResult = { error: String(error) };
  document.getElementById('result').textContent = String(error);
});
