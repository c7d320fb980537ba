// The page's own mute button and volume slider, behind a small button in the
// bottom-right corner, kept in local storage like the game's files. M mutes, as
// on the desktop.
const STORAGE_KEY = 'velmora:sound';

export class SoundControls {
  constructor(sound, storage) {
    this.sound = sound;
    this.storage = storage;
    this.button = document.getElementById('mute');
    this.slider = document.getElementById('volume');
    const toggle = document.getElementById('sound-toggle');
    const panel = document.getElementById('sound-panel');
    toggle.addEventListener('click', () => {
      panel.hidden = !panel.hidden;
      toggle.setAttribute('aria-expanded', String(!panel.hidden));
    });
    const kept = this.read();
    this.apply(kept.volume, kept.muted);
    this.button.addEventListener('click', () => this.apply(this.sound.volume, !this.sound.muted));
    this.slider.addEventListener('input', () => this.apply(Number(this.slider.value) / 100, false));
  }

  toggleMute() {
    this.apply(this.sound.volume, !this.sound.muted);
  }

  apply(volume, muted) {
    this.sound.setLevel(volume, muted);
    this.button.setAttribute('aria-pressed', String(this.sound.muted));
    this.button.textContent = this.sound.muted ? 'Sound off' : 'Sound on';
    this.slider.value = String(Math.round(this.sound.volume * 100));
    try {
      this.storage?.setItem(STORAGE_KEY, JSON.stringify({ volume: this.sound.volume, muted: this.sound.muted }));
    } catch {
      // Refused storage: the level holds until the page closes.
    }
  }

  read() {
    try {
      const kept = JSON.parse(this.storage?.getItem(STORAGE_KEY) ?? 'null');
      if (kept && typeof kept.volume === 'number' && typeof kept.muted === 'boolean') return kept;
    } catch {
      // A damaged record reads as none.
    }
    return { volume: 1, muted: false };
  }
}
