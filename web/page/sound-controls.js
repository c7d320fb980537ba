// The page's own mute button and volume slider, behind a small button in the
// bottom-right corner. They change the player's settings, which the game keeps
// in its settings file and its own settings panel shows too. M mutes, as on the
// desktop.
export class SoundControls {
  constructor(game) {
    this.game = game;
    this.button = document.getElementById('mute');
    this.slider = document.getElementById('volume');
    const toggle = document.getElementById('sound-toggle');
    const panel = document.getElementById('sound-panel');
    toggle.addEventListener('click', () => {
      panel.hidden = !panel.hidden;
      toggle.setAttribute('aria-expanded', String(!panel.hidden));
      this.show();
    });
    this.button.addEventListener('click', () => this.toggleMute());
    this.slider.addEventListener('input', () => this.change(Number(this.slider.value) / 100, false));
    this.show();
  }

  toggleMute() {
    const { volume, muted } = this.game.soundSettings();
    this.change(volume, !muted);
  }

  change(volume, muted) {
    this.game.setSound(volume, muted);
    this.show();
  }

  show() {
    const { volume, muted } = this.game.soundSettings();
    this.button.setAttribute('aria-pressed', String(muted));
    this.button.textContent = muted ? 'Sound off' : 'Sound on';
    this.slider.value = String(Math.round(volume * 100));
  }
}
