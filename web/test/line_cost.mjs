// What each line of a file costs the page's worker: both reports, the trees
// of the plot and their values at 401 points over [-5, 5], through the
// module built for node; the fastest of five runs, slowest lines first.
//
//   node web/test/line_cost.mjs --wasm build-wasm FILE
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {parseArgs} from 'node:util';

import {loadCore} from './lib.mjs';

const {values: options, positionals: files} =
    parseArgs({options: {wasm: {type: 'string'}}, allowPositionals: true});
if (!options.wasm || files.length !== 1) {
  console.error('usage: node line_cost.mjs --wasm BUILD_DIR FILE');
  process.exit(2);
}

const core = await loadCore(path.join(options.wasm, 'web', 'symdiff_node.js'));
const lines = readFileSync(files[0], 'latin1').split('\n').filter((line) => line.length > 0);
const costs = lines.map((line) => {
  let best = Infinity;
  for (let run = 0; run < 5; ++run) {
    const started = performance.now();
    core.reports(line);
    core.plot(line);
    core.sample(-5, 5, 401);
    best = Math.min(best, performance.now() - started);
  }
  return {best, line};
});
costs.sort((a, b) => b.best - a.best);
for (const {best, line} of costs) {
  console.log(`${best.toFixed(2).padStart(8)} ms  ${line.length > 70 ? line.slice(0, 67) + '...' : line}`);
}
