// The WebAssembly build against the native programs, byte for byte:
//
//   node web/test/compare.mjs --native build/bin --wasm build-wasm \
//       --e2e tests/e2e --corpus corpus.txt [--corpus more.txt ...]
//
// For each program, over the corpus files, web/test/numbers.txt (numbers at
// the edges of reading and writing them), web/test/math.txt (lines whose
// reports turn on the last bit of a trigonometric function, where another
// C library's functions gave other reports) and generated lines of random numbers, given on standard input:
//   - the program built to WebAssembly, run by node, must write the same
//     bytes as the native program;
//   - the page's module (through src/core.js, as the page's worker uses it)
//     must give, line after line, the same bytes as well.
// For each end-to-end case, the WebAssembly program must give the native
// program's output and exit status; for a case with an argument, the module
// must give the same report for it. Exits 1 at any difference.
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {parseArgs} from 'node:util';

import {PROGRAMS, describeDifference, e2eCases, fileLines, isPlainLine, loadCore,
        randomSource, run, webDir} from './lib.mjs';

const {values: options} = parseArgs({
  options: {
    native: {type: 'string'},
    wasm: {type: 'string'},
    e2e: {type: 'string'},
    corpus: {type: 'string', multiple: true, default: []},
    'number-lines': {type: 'string', default: '5000'},
  },
});
if (!options.native || !options.wasm || !options.e2e) {
  console.error('usage: node compare.mjs --native DIR --wasm BUILD_DIR --e2e DIR ' +
                '[--corpus FILE ...] [--number-lines N]');
  process.exit(2);
}

const native = (program) => path.join(options.native, program);
const wasmProgram = (program) => path.join(options.wasm, 'bin', `${program}.js`);
const core = await loadCore(path.join(options.wasm, 'web', 'symdiff_node.js'));
const which = {symdiff: 'derivative', test: 'value'};

let failures = 0;
function fail(message) {
  failures += 1;
  console.error(`FAIL ${message}`);
}

// Decimals of up to 40 digits with a point anywhere and an exponent up to
// 330, in sums and products with x, so that both directions of the number
// conversion see every magnitude.
function numberLines(count) {
  const random = randomSource(14);
  const number = () => {
    const digits = 1 + random(40);
    const point = random(digits + 1);
    let text = '';
    for (let d = 0; d < digits; ++d) {
      text += (d === point ? '.' : '') + String(random(10));
    }
    return random(3) === 0 ? `${text}e${random(331)}` : text;
  };
  const forms = [
    () => number(),
    () => `${number()}*x^2+${number()}*x`,
    () => `x^${number()}`,
    () => `${number()}/x+${number()}`,
    () => `${number()}*x^${number()}`,
  ];
  const lines = [];
  while (lines.length < count) {
    const line = forms[random(forms.length)]();
    if (line.length <= 255) {
      lines.push(line);
    }
  }
  return lines.join('\n') + '\n';
}

const scratch = mkdtempSync(path.join(os.tmpdir(), 'symdiff-compare-'));
const generated = path.join(scratch, 'numbers-random.txt');
writeFileSync(generated, numberLines(Number(options['number-lines'])));
const inputs = [...options.corpus, path.join(webDir, 'test', 'numbers.txt'),
                path.join(webDir, 'test', 'math.txt'), generated];

function compareOutputs(label, expected, actual) {
  if (expected.status !== actual.status) {
    fail(`${label}: exit status ${actual.status}, native ${expected.status} ${actual.stderr}`);
    return false;
  }
  if (!expected.stdout.equals(actual.stdout)) {
    fail(`${label}: ${describeDifference(expected.stdout, actual.stdout)}`);
    return false;
  }
  return true;
}

for (const program of PROGRAMS) {
  for (const file of inputs) {
    const input = readFileSync(file);
    const lines = fileLines(file);
    const label = `${program} < ${path.basename(file)}`;
    if (lines.length === 0) {
      fail(`${label}: the input has no lines, so it compares nothing`);
      continue;
    }
    let started = performance.now();
    const expected = run(native(program), [], input);
    const nativeMs = performance.now() - started;
    started = performance.now();
    const actual = run(process.execPath, [wasmProgram(program)], input);
    const wasmMs = performance.now() - started;
    compareOutputs(`${label} (WebAssembly program)`, expected, actual);

    const notPlain = lines.findIndex((line) => !isPlainLine(line));
    if (notPlain >= 0) {
      fail(`${label}: line ${notPlain + 1} is not a plain line; the module is not compared`);
      continue;
    }
    started = performance.now();
    const reports = Buffer.concat(lines.map((line) => core.reportBytes(line, which[program])));
    const moduleMs = performance.now() - started;
    if (compareOutputs(`${label} (module)`, expected, {stdout: reports, status: 0})) {
      console.log(`same bytes: ${label}, ${lines.length} lines, ${expected.stdout.length} bytes ` +
                  `(native ${nativeMs.toFixed(0)} ms, WebAssembly program ` +
                  `${wasmMs.toFixed(0)} ms, module ${moduleMs.toFixed(0)} ms)`);
    }
  }

  let cases = 0;
  for (const {name, input, args} of e2eCases(options.e2e, program)) {
    const label = `${program} e2e ${name}`;
    const expected = run(native(program), args, input);
    const actual = run(process.execPath, [wasmProgram(program), ...args], input);
    compareOutputs(`${label} (WebAssembly program)`, expected, actual);
    const argument = args[0];
    if (argument !== undefined && !['--help', '--version'].includes(argument.toString())) {
      compareOutputs(`${label} (module)`, expected,
                     {stdout: Buffer.from(core.reportBytes(argument, which[program])), status: 0});
    }
    cases += 1;
  }
  console.log(`e2e: ${cases} ${program} cases compared`);
}

rmSync(scratch, {recursive: true, force: true});
if (failures > 0) {
  console.error(`${failures} difference(s) between the WebAssembly build and the native programs`);
  process.exit(1);
}
console.log('The WebAssembly build writes the same bytes as the native programs.');
