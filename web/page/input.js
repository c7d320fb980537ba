// Turns the page's pointer and keyboard events into the game's. Pointers arrive
// in screen pixels of the canvas' backing store with y up, as the engine expects.
// Touch and pen drag the ship; the mouse's left button does too, its right
// button is a control of its own; keys become "<Keyboard>/name" controls (the
// game steers with the arrows and W, A, S, D as the desktop does), except M,
// which mutes the page.
export class Input {
  constructor(canvas, game, { onGesture, onMuteKey }) {
    this.canvas = canvas;
    this.game = game;
    this.onGesture = onGesture;
    this.onMuteKey = onMuteKey;
    this.heldKeys = new Set();
    this.listen();
  }

  listen() {
    const canvas = this.canvas;
    canvas.addEventListener('pointerdown', (event) => this.pointerDown(event));
    canvas.addEventListener('pointermove', (event) => this.pointerMove(event));
    canvas.addEventListener('pointerup', (event) => this.pointerUp(event));
    canvas.addEventListener('pointercancel', (event) => this.pointerUp(event));
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    window.addEventListener('keydown', (event) => this.key(event, true));
    window.addEventListener('keyup', (event) => this.key(event, false));
    // A key released while the page is not in front would otherwise stay held.
    window.addEventListener('blur', () => this.releaseKeys());
    // Safari zooms on a pinch even where touch-action forbids it.
    document.addEventListener('gesturestart', (event) => event.preventDefault());
  }

  pointerDown(event) {
    event.preventDefault();
    this.onGesture();
    if (event.pointerType === 'mouse' && event.button === 2) {
      this.game.setControl('<Mouse>/rightButton', true);
      return;
    }
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    this.canvas.setPointerCapture(event.pointerId);
    const [x, y] = this.screenPoint(event);
    this.game.pointerDown(event.pointerId, event.pointerType !== 'mouse', x, y);
  }

  pointerMove(event) {
    event.preventDefault();
    const [x, y] = this.screenPoint(event);
    this.game.pointerMove(event.pointerId, x, y);
  }

  pointerUp(event) {
    event.preventDefault();
    if (event.pointerType === 'mouse' && event.button === 2) {
      this.game.setControl('<Mouse>/rightButton', false);
      return;
    }
    const [x, y] = this.screenPoint(event);
    this.game.pointerUp(event.pointerId, x, y);
  }

  key(event, held) {
    if (event.code === 'KeyM') {
      if (held && !event.repeat) this.onMuteKey();
      return;
    }
    const control = keyControl(event.code);
    if (!control) return;
    // Space and the arrows would scroll the page; other keys keep their browser meaning.
    if (/^(Space|Arrow)/.test(event.code)) event.preventDefault();
    if (held) this.onGesture();
    if (event.repeat) return;
    if (held) this.heldKeys.add(control); else this.heldKeys.delete(control);
    this.game.setControl(control, held);
  }

  releaseKeys() {
    for (const control of this.heldKeys) this.game.setControl(control, false);
    this.heldKeys.clear();
  }

  screenPoint(event) {
    const box = this.canvas.getBoundingClientRect();
    const scaleX = this.canvas.width / box.width;
    const scaleY = this.canvas.height / box.height;
    return [(event.clientX - box.left) * scaleX, (box.bottom - event.clientY) * scaleY];
  }
}

// "KeyA" -> "<Keyboard>/a", "Digit1" -> "<Keyboard>/1", "ArrowLeft" -> "<Keyboard>/leftArrow",
// "Space" -> "<Keyboard>/space", "ShiftLeft" -> "<Keyboard>/leftShift".
export function keyControl(code) {
  if (!code) return null;
  let name = code.replace(/^Key/, '').replace(/^Digit/, '');
  const sided = /^(Arrow|Shift|Control|Alt|Meta)(Left|Right|Up|Down)$/.exec(code);
  if (sided) name = sided[2] + sided[1];
  return `<Keyboard>/${name.charAt(0).toLowerCase()}${name.slice(1)}`;
}
