// Draws one frame of the game's flat render list (see engine/frame/FlatRenderList.h)
// on a canvas 2D context. The list is in screen pixels with y up; the canvas has y
// down, so every y is mirrored against the canvas height.

const Opcode = { Ellipse: 0, Ring: 1, Polygon: 2, Text: 3 };
const FULL_TURN = Math.PI * 2;
// A text line: baseline x, y, width, offset and length of its bytes.
const TEXT_LINE_NUMBERS = 5;
// The font file the engine took its metrics from, shipped with the page under a
// name of its own, so that no installed font of the same name stands in for it.
export const FONT_FAMILY = 'VelmoraInterface';

export class Renderer {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    // The engine measured every line by the font's advances alone.
    this.context.fontKerning = 'none';
    this.context.textAlign = 'left';
    this.context.textBaseline = 'alphabetic';
    this.colours = new Map();
    this.textDecoder = new TextDecoder();
    // What the context was last set to: setting a fill style parses it each time.
    this.fill = null;
    this.stroke = null;
    this.transformed = false;
  }

  // `numbers` is a Float32Array over the list; `textBytes` a Uint8Array of its texts.
  draw(numbers, textBytes) {
    const context = this.context;
    const height = this.canvas.height;
    this.untransform();
    this.setFill(this.colour(numbers, 0));
    context.fillRect(0, 0, this.canvas.width, height);
    forEachCommand(numbers, (opcode, at) => {
      const colour = this.colour(numbers, at - 4);
      if (opcode === Opcode.Ellipse) this.fillEllipse(numbers, at, colour, height, 0);
      else if (opcode === Opcode.Ring) this.fillEllipse(numbers, at, colour, height, numbers[at + 6]);
      else if (opcode === Opcode.Polygon) this.fillPolygon(numbers, at, colour, height);
      else this.fillText(numbers, at, colour, height, textBytes);
    });
  }

  // A line's width in the font at `fontSize` pixels, as fillText draws it.
  measure(line, fontSize) {
    this.context.font = `${fontSize}px ${FONT_FAMILY}`;
    return this.context.measureText(line).width;
  }

  // The unit circle mapped through centre + x * axisX + y * axisY; a ring leaves
  // out the inner circle of `innerRatio` of the radius. Circles and round rings,
  // which nearly all shapes are, are drawn without a transform, which costs more
  // than the circle.
  fillEllipse(numbers, at, colour, height, innerRatio) {
    const context = this.context;
    const [x, y, ax, ay, bx, by] = [numbers[at], height - numbers[at + 1], numbers[at + 2], -numbers[at + 3],
      numbers[at + 4], -numbers[at + 5]];
    const radius = Math.hypot(ax, ay);
    const round = Math.abs(ax * bx + ay * by) <= 1e-3 * radius * radius && Math.abs(Math.hypot(bx, by) - radius) <= 1e-3 * radius;
    context.beginPath();
    if (round && innerRatio > 0) {
      // A round ring is a circle's outline as wide as the ring, which canvases draw faster than a hole.
      this.untransform();
      context.arc(x, y, (radius * (1 + innerRatio)) / 2, 0, FULL_TURN);
      context.lineWidth = radius * (1 - innerRatio);
      this.setStroke(colour);
      context.stroke();
      return;
    }
    if (round) {
      this.untransform();
      context.arc(x, y, radius, 0, FULL_TURN);
    } else {
      context.setTransform(ax, ay, bx, by, x, y);
      this.transformed = true;
      context.arc(0, 0, 1, 0, FULL_TURN);
      if (innerRatio > 0) {
        context.moveTo(innerRatio, 0);
        context.arc(0, 0, innerRatio, 0, FULL_TURN, true);
      }
    }
    this.setFill(colour);
    context.fill('evenodd');
  }

  setStroke(colour) {
    if (colour === this.stroke) return;
    this.context.strokeStyle = colour;
    this.stroke = colour;
  }

  setFill(colour) {
    if (colour === this.fill) return;
    this.context.fillStyle = colour;
    this.fill = colour;
  }

  untransform() {
    if (!this.transformed) return;
    this.context.setTransform(1, 0, 0, 1, 0, 0);
    this.transformed = false;
  }

  fillPolygon(numbers, at, colour, height) {
    const count = numbers[at];
    const context = this.context;
    this.untransform();
    context.beginPath();
    for (let i = 0; i < count; ++i) {
      const x = numbers[at + 1 + 2 * i];
      const y = height - numbers[at + 2 + 2 * i];
      if (i === 0) context.moveTo(x, y); else context.lineTo(x, y);
    }
    this.setFill(colour);
    context.fill();
  }

  // Each line where the engine placed it: the left end of its baseline.
  fillText(numbers, at, colour, height, textBytes) {
    const fontSize = numbers[at + 4];
    const lineCount = numbers[at + 7];
    if (lineCount === 0 || fontSize <= 0) return;
    const context = this.context;
    this.untransform();
    context.font = `${fontSize}px ${FONT_FAMILY}`;
    this.setFill(colour);
    forEachLine(numbers, at, (x, y, width, offset, length) => {
      if (length > 0) context.fillText(this.textDecoder.decode(textBytes.subarray(offset, offset + length)), x, height - y);
    });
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

// Calls `visit(x, y, width, offset, length)` for each line of the text command at `at`.
function forEachLine(numbers, at, visit) {
  const end = at + 8 + TEXT_LINE_NUMBERS * numbers[at + 7];
  for (let line = at + 8; line < end; line += TEXT_LINE_NUMBERS) {
    visit(numbers[line], numbers[line + 1], numbers[line + 2], numbers[line + 3], numbers[line + 4]);
  }
}

function commandLength(opcode, numbers, at) {
  switch (opcode) {
    case Opcode.Ellipse: return 6;
    case Opcode.Ring: return 7;
    case Opcode.Polygon: return 1 + 2 * numbers[at];
    case Opcode.Text: return 8 + TEXT_LINE_NUMBERS * numbers[at + 7];
    default: throw new Error(`render list: unknown opcode ${opcode} at ${at - 5}`);
  }
}

// The texts of a render list with their rects and their lines in screen pixels
// (y up), for tests and tools that look for something on the screen.
export function textsOf(numbers, textBytes) {
  const decoder = new TextDecoder();
  const decode = (offset, length) => decoder.decode(textBytes.subarray(offset, offset + length));
  const texts = [];
  forEachCommand(numbers, (opcode, at) => {
    if (opcode !== Opcode.Text) return;
    const [minX, minY, maxX, maxY, fontSize, offset, length] = numbers.subarray(at, at + 7);
    const lines = [];
    forEachLine(numbers, at, (x, y, width, lineOffset, lineLength) => {
      lines.push({ text: decode(lineOffset, lineLength), x, y, width });
    });
    texts.push({ text: decode(offset, length), fontSize, minX, minY, maxX, maxY, lines });
  });
  return texts;
}
