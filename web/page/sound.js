// Plays the game's synthesised clips with Web Audio. Browsers let a page make
// sound only after the player touched it, so nothing plays (and nothing queues)
// until `unlock` is called from a pointer or key event. Everything plays through
// one gain: the volume the player's settings give (0 while muted).
export class Sound {
  constructor(game) {
    this.game = game;
    this.context = null;
    this.output = null;
    this.volume = 1;
    this.buffers = new Map();
    this.playingBySource = new Map();
  }

  unlock() {
    if (!this.context) {
      const AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) return;
      this.context = new AudioContextType();
      this.output = this.context.createGain();
      this.output.connect(this.context.destination);
      this.applyLevel();
    }
    if (this.context.state === 'suspended') this.context.resume();
  }

  // `volume` from 0 to 1.
  setVolume(volume) {
    if (volume === this.volume) return;
    this.volume = volume;
    this.applyLevel();
  }

  applyLevel() {
    if (this.output) this.output.gain.value = this.volume;
  }

  // `requests` holds three numbers a request: clip id, volume, source id (0: none).
  play(requests) {
    if (!this.context || this.context.state !== 'running') return;
    for (let at = 0; at < requests.length; at += 3) {
      this.start(requests[at], requests[at + 1], requests[at + 2]);
    }
  }

  // A new request from a source replaces what that source still plays.
  start(clipId, volume, sourceId) {
    const buffer = this.bufferOf(clipId);
    if (!buffer) return;
    const node = this.context.createBufferSource();
    node.buffer = buffer;
    const gain = this.context.createGain();
    gain.gain.value = volume;
    node.connect(gain).connect(this.output);
    if (sourceId !== 0) {
      this.playingBySource.get(sourceId)?.stop();
      this.playingBySource.set(sourceId, node);
      node.onended = () => {
        if (this.playingBySource.get(sourceId) === node) this.playingBySource.delete(sourceId);
      };
    }
    node.start();
  }

  bufferOf(clipId) {
    let buffer = this.buffers.get(clipId);
    if (buffer === undefined) {
      const samples = this.game.clipSamples(clipId, this.context.sampleRate);
      buffer = samples.length > 0 ? this.context.createBuffer(1, samples.length, this.context.sampleRate) : null;
      buffer?.copyToChannel(samples, 0);
      this.buffers.set(clipId, buffer);
    }
    return buffer;
  }
}
