// Checks that the node which builds and tests the page, and Debian 12's node
// (18.19, the oldest the page is built with), satisfy the engines field of
// every npm package the lock file installs:
//   node web/test/engines.mjs
// Exits 1, naming the packages, when one asks for a newer node.
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import semver from 'semver';

const kOldestNode = '18.19.0';
const here = path.dirname(fileURLToPath(import.meta.url));
const lock = JSON.parse(readFileSync(path.join(here, '..', 'package-lock.json'), 'utf8'));
const refused = [];
for (const [where, entry] of Object.entries(lock.packages)) {
  const range = entry.engines?.node;
  if (range === undefined) {
    continue;
  }
  for (const version of [kOldestNode, process.versions.node]) {
    if (!semver.satisfies(version, range)) {
      refused.push(`${where || 'the page'} ${entry.version ?? ''} wants node ${range}, not ${version}`);
    }
  }
}
if (refused.length > 0) {
  console.error(refused.join('\n'));
  process.exit(1);
}
console.log(`every npm package accepts node ${kOldestNode} and ${process.versions.node}`);
