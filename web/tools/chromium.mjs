// Debian's Chromium driven by playwright-core, which brings no browser of its own.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

const ARGUMENTS = ['--no-sandbox'];

function executablePath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

export function launchChromium() {
  return chromium.launch({ executablePath: executablePath(), args: ARGUMENTS });
}

// A browser with a profile on disk, as a person's is: what needs one (installing
// the page, say) refuses the throwaway profiles of launchChromium's contexts.
export function launchChromiumWithProfile(profileFolder, contextOptions) {
  return chromium.launchPersistentContext(profileFolder, {
    executablePath: executablePath(), args: ARGUMENTS, ...contextOptions,
  });
}
