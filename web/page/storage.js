// Mirrors the files of one folder of the game's in-memory file system to the
// page's local storage, so that whatever the game saves survives a reload. The
// folder is filled from storage before the game starts; after each frame the
// files whose size or time changed are stored again and removed ones dropped.
// Without a storage (the page was refused one) the folder simply is not kept.
// A file is kept as its text when it is UTF-8 (a JSON save stays readable in the
// browser's tools), otherwise as base64 under a key of its own.
const TEXT_PREFIX = 'velmora:file:';
const BINARY_PREFIX = 'velmora:file-base64:';

export class StorageMirror {
  constructor(fs, folder, storage) {
    this.fs = fs;
    this.folder = folder;
    this.storage = storage;
    this.seen = new Map();  // relative path -> "size:mtime"
    this.strictDecoder = new TextDecoder('utf-8', { fatal: true });
  }

  restore() {
    this.fs.mkdirTree(this.folder);
    if (!this.storage) return;
    for (let i = 0; i < this.storage.length; ++i) {
      const key = this.storage.key(i);
      const file = this.fileOf(key);
      if (!file) continue;
      const path = `${this.folder}/${file.relative}`;
      try {
        this.fs.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        const value = this.storage.getItem(key);
        this.fs.writeFile(path, file.binary ? base64ToBytes(value) : value);
      } catch (error) {
        // One damaged record must not keep the game from starting; the game sees no file.
        console.warn(`${key} could not be restored: ${error.message ?? error}`);
      }
    }
    for (const [relative, node] of this.files()) this.seen.set(relative, signature(node));
  }

  sync() {
    if (!this.storage) return;
    const present = new Set();
    for (const [relative, node] of this.files()) {
      present.add(relative);
      const now = signature(node);
      if (this.seen.get(relative) === now) continue;
      this.seen.set(relative, now);
      try {
        this.store(relative, this.fs.readFile(`${this.folder}/${relative}`));
      } catch (error) {
        // Full or refused storage: the game goes on, but the player should know it is not kept.
        console.error(`${relative} could not be kept in local storage: ${error.message ?? error}`);
      }
    }
    for (const relative of [...this.seen.keys()]) {
      if (present.has(relative)) continue;
      this.storage.removeItem(TEXT_PREFIX + relative);
      this.storage.removeItem(BINARY_PREFIX + relative);
      this.seen.delete(relative);
    }
  }

  store(relative, bytes) {
    let text = null;
    try {
      text = this.strictDecoder.decode(bytes);
    } catch {
      text = null;
    }
    if (text !== null) {
      this.storage.setItem(TEXT_PREFIX + relative, text);
      this.storage.removeItem(BINARY_PREFIX + relative);
    } else {
      this.storage.setItem(BINARY_PREFIX + relative, bytesToBase64(bytes));
      this.storage.removeItem(TEXT_PREFIX + relative);
    }
  }

  fileOf(key) {
    if (key.startsWith(TEXT_PREFIX)) return { relative: key.slice(TEXT_PREFIX.length), binary: false };
    if (key.startsWith(BINARY_PREFIX)) return { relative: key.slice(BINARY_PREFIX.length), binary: true };
    return null;
  }

  // [relative path, stat] of every file under the folder, sub-folders included.
  * files(relative = '') {
    const folder = relative ? `${this.folder}/${relative}` : this.folder;
    for (const name of this.fs.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const child = relative ? `${relative}/${name}` : name;
      const stat = this.fs.stat(`${this.folder}/${child}`);
      if (this.fs.isDir(stat.mode)) yield* this.files(child);
      else if (this.fs.isFile(stat.mode)) yield [child, stat];
    }
  }
}

function signature(stat) {
  return `${stat.size}:${stat.mtime.getTime()}`;
}

function bytesToBase64(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; ++i) binary += String.fromCharCode(bytes[i]);
  return btoa(binary);
}

function base64ToBytes(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
