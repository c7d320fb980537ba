// The game's C interface (web/src/WebExports.cpp) as a small class. Arrays come
// back as typed-array views made afresh on each call: a view made earlier breaks
// when the wasm memory grows.
export class Game {
  constructor(module) {
    this.module = module;
  }

  // `seed` null lets the game pick one.
  start(contentFolder, dataFolder, seed) {
    return this.module.ccall('velmora_start', 'number', ['string', 'string', 'number'],
      [contentFolder, dataFolder, seed ?? -1]) === 1;
  }

  problems() {
    return this.module.UTF8ToString(this.module._velmora_problems());
  }

  step(seconds, width, height) {
    this.module._velmora_step(seconds, width, height);
  }

  pointerDown(id, isTouch, x, y) {
    this.module._velmora_pointer_down(id, isTouch ? 1 : 0, x, y);
  }

  pointerMove(id, x, y) {
    this.module._velmora_pointer_move(id, x, y);
  }

  pointerUp(id, x, y) {
    this.module._velmora_pointer_up(id, x, y);
  }

  setControl(controlPath, held) {
    this.module.ccall('velmora_control', null, ['string', 'number'], [controlPath, held ? 1 : 0]);
  }

  drawNumbers() {
    return this.floats(this.module._velmora_draw_numbers(), this.module._velmora_draw_number_count());
  }

  // Valid with the numbers of the same frame.
  drawText() {
    const start = this.module._velmora_draw_text();
    return this.module.HEAPU8.subarray(start, start + this.textLength());
  }

  soundNumbers() {
    return this.floats(this.module._velmora_sound_numbers(), this.module._velmora_sound_number_count());
  }

  // A copy, since the game reuses the memory for the next clip.
  clipSamples(clipId, sampleRate) {
    const count = this.module._velmora_render_clip(clipId, sampleRate);
    return this.floats(this.module._velmora_clip_samples(), count).slice();
  }

  setVibrationAvailable(available) {
    this.module._velmora_set_vibration_available(available ? 1 : 0);
  }

  // Milliseconds to vibrate for after the last step (0: none).
  vibration() {
    return this.module._velmora_vibration();
  }

  // What every sound is multiplied by, from the player's settings (0 when muted).
  audibleVolume() {
    return this.module._velmora_audible_volume();
  }

  soundSettings() {
    const [volume, muted] = this.floats(this.module._velmora_sound_settings(), 2);
    return { volume, muted: muted === 1 };
  }

  setSound(volume, muted) {
    this.module._velmora_set_sound(volume, muted ? 1 : 0);
  }

  paused() {
    return this.module._velmora_paused() === 1;
  }

  runPlaying() {
    return this.module._velmora_run_playing() === 1;
  }

  sceneName() {
    return this.module.UTF8ToString(this.module._velmora_scene_name());
  }

  objectPosition(path) {
    const found = this.module.ccall('velmora_object_position', 'number', ['string'], [path]);
    const [exists, x, y] = this.floats(found, 3);
    return exists === 1 ? { x, y } : null;
  }

  // For tests: the autopilot plays until an object at one of `paths` shows.
  playUntilShown(frames, paths, width, height) {
    return this.module.ccall('velmora_play_until_shown', 'number', ['number', 'string', 'number', 'number'],
      [frames, paths.join('\n'), width, height]);
  }

  floats(pointer, count) {
    return this.module.HEAPF32.subarray(pointer >> 2, (pointer >> 2) + count);
  }

  textLength() {
    return this.module._velmora_draw_text_length();
  }
}
