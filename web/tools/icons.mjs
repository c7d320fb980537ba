// Draws the page's icons from a vector sprite of the game's content (the ship),
// so the home screen shows the game's own art: the sprite's shapes filled in
// order over a square of the background colour, smoothed by sampling each pixel
// on a grid.
import { readFileSync } from 'node:fs';
import { encodePng } from './png.mjs';

const SAMPLES_PER_AXIS = 4;

// Whether a point in sprite units lies inside a primitive, as the engine reads them.
function insideTest(primitive) {
  const centre = primitive.centre ?? [0, 0];
  const radius = primitive.radius ?? 0.5;
  switch (primitive.shape ?? 'Circle') {
    case 'Circle':
      return (x, y) => (x - centre[0]) ** 2 + (y - centre[1]) ** 2 <= radius ** 2;
    case 'Ring': {
      const inner = radius - (primitive.thickness ?? 0.1);
      return (x, y) => {
        const distance = (x - centre[0]) ** 2 + (y - centre[1]) ** 2;
        return distance <= radius ** 2 && distance >= inner ** 2;
      };
    }
    case 'Rectangle': {
      const [width, height] = primitive.size ?? [1, 1];
      const turn = (-(primitive.rotation ?? 0) * Math.PI) / 180;
      return (x, y) => {
        const dx = x - centre[0];
        const dy = y - centre[1];
        const u = dx * Math.cos(turn) - dy * Math.sin(turn);
        const v = dx * Math.sin(turn) + dy * Math.cos(turn);
        return Math.abs(u) <= width / 2 && Math.abs(v) <= height / 2;
      };
    }
    case 'Polygon': {
      const points = primitive.points;
      return (x, y) => {
        let inside = false;
        for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
          const [xi, yi] = points[i];
          const [xj, yj] = points[j];
          if ((yi > y) !== (yj > y) && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
      };
    }
    default:
      throw new Error(`icons: unknown sprite shape '${primitive.shape}'`);
  }
}

function extentOf(primitive) {
  const centre = primitive.centre ?? [0, 0];
  if (primitive.shape === 'Polygon') return Math.max(...primitive.points.map(([x, y]) => Math.max(Math.abs(x), Math.abs(y))));
  if (primitive.shape === 'Rectangle') return Math.hypot(...(primitive.size ?? [1, 1])) / 2 + Math.hypot(...centre);
  return (primitive.radius ?? 0.5) + Math.hypot(...centre);
}

// The sprite file's shapes, with colours as 0..1 RGBA.
export function readSprite(file) {
  const sprite = JSON.parse(readFileSync(file, 'utf8'));
  return sprite.primitives.map((primitive) => ({
    inside: insideTest(primitive),
    colour: [...primitive.color, 1].slice(0, 4),
    extent: extentOf(primitive),
  }));
}

// A square PNG of `size` pixels: the sprite centred, its furthest point `fill`
// (a fraction of half the size) from the centre.
export function drawIcon(shapes, size, background, fill) {
  const reach = Math.max(...shapes.map((shape) => shape.extent));
  const unitsPerPixel = reach / (fill * (size / 2));
  const pixels = new Uint8Array(size * size * 4);
  for (let row = 0; row < size; ++row) {
    for (let column = 0; column < size; ++column) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < SAMPLES_PER_AXIS; ++sy) {
        for (let sx = 0; sx < SAMPLES_PER_AXIS; ++sx) {
          const x = (column + (sx + 0.5) / SAMPLES_PER_AXIS - size / 2) * unitsPerPixel;
          const y = (size / 2 - row - (sy + 0.5) / SAMPLES_PER_AXIS) * unitsPerPixel;
          let colour = background;
          for (const shape of shapes) {
            if (!shape.inside(x, y)) continue;
            const alpha = shape.colour[3];
            colour = colour.map((channel, i) => channel * (1 - alpha) + shape.colour[i] * alpha);
          }
          for (let i = 0; i < 3; ++i) sum[i] += colour[i];
        }
      }
      const at = (row * size + column) * 4;
      for (let i = 0; i < 3; ++i) pixels[at + i] = Math.round((sum[i] / SAMPLES_PER_AXIS ** 2) * 255);
      pixels[at + 3] = 255;
    }
  }
  return encodePng(size, size, pixels);
}
