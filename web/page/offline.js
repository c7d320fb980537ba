// The offline game: the page's files come from a service worker's cache, one
// cache a build (see service-worker.js). A new build's worker installs its whole
// cache beside the running one and takes over; the page running goes on with
// what it has loaded, and the next start of the page is the new build's, whole.
const WORKER = 'sw.js';

// The build's description written into the page by web/tools/package.mjs: its
// version and the hashed name of each file. A page run from the build folder as
// it is has none, and then every file goes by its own name.
export class BuildFiles {
  constructor(element) {
    const description = JSON.parse(element?.textContent || '{}');
    this.version = description.version ?? null;
    this.names = description.files ?? {};
  }

  name(file) {
    return this.names[file] ?? file;
  }
}

// After the first frame, so that the worker's downloads do not slow the first
// start; they come from the HTTP cache the page has just filled.
export function registerWorker(build) {
  if (!('serviceWorker' in navigator) || build.version === null) return;
  navigator.serviceWorker.register(WORKER).catch((error) => {
    console.warn(`The game cannot be kept for offline play: ${error.message ?? error}`);
  });
}
