// What a phone expects of a game's page beyond drawing it.

// Keeps the screen on while it is wanted (during a run) where the browser offers
// Screen Wake Lock. The browser lets go of the lock whenever the page is hidden,
// so it is asked for again when the page comes back and is still wanted.
export class ScreenWakeLock {
  constructor() {
    this.wanted = false;
    this.lock = null;
    this.requesting = false;
    document.addEventListener('visibilitychange', () => this.update());
  }

  get held() {
    return this.lock !== null && !this.lock.released;
  }

  want(wanted) {
    if (wanted === this.wanted) return;
    this.wanted = wanted;
    this.update();
  }

  async update() {
    if (!('wakeLock' in navigator)) return;
    if (!this.wanted) {
      const lock = this.lock;
      this.lock = null;
      await lock?.release();
      return;
    }
    if (this.held || this.requesting || document.visibilityState !== 'visible') return;
    this.requesting = true;
    try {
      this.lock = await navigator.wakeLock.request('screen');
      // Unwanted while the request was on its way.
      if (!this.wanted) this.update();
    } catch (error) {
      console.warn(`The screen may sleep during a run: ${error.message ?? error}`);
    } finally {
      this.requesting = false;
    }
  }
}

// Full screen, and the portrait orientation held, on the first tap where the
// browser allows it (not on iPhones, nor where the page runs installed already).
export function enterFullScreenOnce(element) {
  let asked = false;
  return () => {
    if (asked) return;
    asked = true;
    if (!document.fullscreenEnabled || document.fullscreenElement) return;
    if (window.matchMedia('(display-mode: fullscreen)').matches) return;
    element.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation?.lock?.('portrait'))
      .catch(() => {});
  };
}

// A short buzz where the device has a vibration motor and the player allows it.
export function vibrate(milliseconds) {
  if ('vibrate' in navigator) navigator.vibrate(milliseconds);
}
