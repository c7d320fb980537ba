// Draws one frame of the game's flat render list (see engine/frame/FlatRenderList.h)
// on a canvas 2D context. The list is in screen pixels with y up; the canvas has y
// down, so every y is mirrored against the canvas height.

const Opcode = { Ellipse: 0, Ring: 1, Polygon: 2, Text: 3 };
const FULL_TURN = Math.PI * 2;
const LINE_HEIGHT = 1.2;
const TEXT_BASELINES = ['top', 'middle', 'bottom'];
const TEXT_ALIGNS = ['left', 'center', 'right'];
const FONT_FAMILY = 'system-ui, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif';

export class Renderer {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.colours = new Map();
    this.textDecoder = new TextDecoder();
  }

  // `numbers` is a Float32Array over the list; `textBytes` a Uint8Array of its texts.
  draw(numbers, textBytes) {
    const context = this.context;
    const height = this.canvas.height;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = this.colour(numbers, 0);
    context.fillRect(0, 0, this.canvas.width, height);
    forEachCommand(numbers, (opcode, at) => {
      const colour = this.colour(numbers, at - 4);
      if (opcode === Opcode.Ellipse) this.fillEllipse(numbers, at, colour, height, 0);
      else if (opcode === Opcode.Ring) this.fillEllipse(numbers, at, colour, height, numbers[at + 6]);
      else if (opcode === Opcode.Polygon) this.fillPolygon(numbers, at, colour, height);
      else this.fillText(numbers, at, colour, height, textBytes);
    });
  }

  // The unit circle mapped through centre + x * axisX + y * axisY; a ring leaves
  // out the inner circle of `innerRatio` of the radius.
  fillEllipse(numbers, at, colour, height, innerRatio) {
    const context = this.context;
    context.setTransform(numbers[at + 2], -numbers[at + 3], numbers[at + 4], -numbers[at + 5],
      numbers[at], height - numbers[at + 1]);
    context.beginPath();
    context.arc(0, 0, 1, 0, FULL_TURN);
    if (innerRatio > 0) {
      context.moveTo(innerRatio, 0);
      context.arc(0, 0, innerRatio, 0, FULL_TURN, true);
    }
    context.fillStyle = colour;
    context.fill('evenodd');
    context.setTransform(1, 0, 0, 1, 0, 0);
  }

  fillPolygon(numbers, at, colour, height) {
    const count = numbers[at];
    const context = this.context;
    context.beginPath();
    for (let i = 0; i < count; ++i) {
      const x = numbers[at + 1 + 2 * i];
      const y = height - numbers[at + 2 + 2 * i];
      if (i === 0) context.moveTo(x, y); else context.lineTo(x, y);
    }
    context.fillStyle = colour;
    context.fill();
  }

  // Lines of a text stack from the rect's edge or middle that its alignment names.
  fillText(numbers, at, colour, height, textBytes) {
    const [minX, minY, maxX, maxY, fontSize, alignment, offset, length] = numbers.subarray(at, at + 8);
    if (length === 0 || fontSize <= 0) return;
    const lines = this.textDecoder.decode(textBytes.subarray(offset, offset + length)).split('\n');
    const vertical = Math.floor(alignment / 3);
    const horizontal = alignment % 3;
    const context = this.context;
    context.font = `${fontSize}px ${FONT_FAMILY}`;
    context.fillStyle = colour;
    context.textAlign = TEXT_ALIGNS[horizontal];
    context.textBaseline = TEXT_BASELINES[vertical];
    const top = height - maxY;
    const bottom = height - minY;
    const x = [minX, (minX + maxX) / 2, maxX][horizontal];
    const lineStep = fontSize * LINE_HEIGHT;
    const block = lineStep * (lines.length - 1);
    const firstY = [top, (top + bottom) / 2 - block / 2, bottom - block][vertical];
    lines.forEach((line, index) => context.fillText(line, x, firstY + index * lineStep));
  }

  colour(numbers, at) {
    const r = Math.round(numbers[at] * 255);
    const g = Math.round(numbers[at + 1] * 255);
    const b = Math.round(numbers[at + 2] * 255);
    const a = Math.round(numbers[at + 3] * 255);
    const key = ((r << 24) | (g << 16) | (b << 8) | a) >>> 0;
    let colour = this.colours.get(key);
    if (colour === undefined) {
      colour = `rgba(${r}, ${g}, ${b}, ${a / 255})`;
      this.colours.set(key, colour);
    }
    return colour;
  }
}

// Calls `visit(opcode, at)` for each command, `at` pointing just past its colour.
function forEachCommand(numbers, visit) {
  let at = 4;
  while (at < numbers.length) {
    const opcode = numbers[at];
    at += 5;
    const length = commandLength(opcode, numbers, at);
    visit(opcode, at);
    at += length;
  }
}

function commandLength(opcode, numbers, at) {
  switch (opcode) {
    case Opcode.Ellipse: return 6;
    case Opcode.Ring: return 7;
    case Opcode.Polygon: return 1 + 2 * numbers[at];
    case Opcode.Text: return 8;
    default: throw new Error(`render list: unknown opcode ${opcode} at ${at - 5}`);
  }
}

// The texts of a render list with their rects in screen pixels (y up), for tests
// and tools that look for something on the screen.
export function textsOf(numbers, textBytes) {
  const decoder = new TextDecoder();
  const texts = [];
  forEachCommand(numbers, (opcode, at) => {
    if (opcode !== Opcode.Text) return;
    const [minX, minY, maxX, maxY, , , offset, length] = numbers.subarray(at, at + 8);
    texts.push({ text: decoder.decode(textBytes.subarray(offset, offset + length)), minX, minY, maxX, maxY });
  });
  return texts;
}
