// What the comparison and the browser test share: the native programs, the
// end-to-end cases, input lines and the module under node.
import {spawnSync} from 'node:child_process';
import {closeSync, existsSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync,
        writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

export const PROGRAMS = ['symdiff', 'test'];

// The longest line the programs take (line_report.h).
export const kMaxLineLength = 255;

const here = path.dirname(fileURLToPath(import.meta.url));
export const webDir = path.dirname(here);

let scratch = null;

// Runs `command` with `args` and the bytes `input` on standard input; gives
// its standard output as bytes and its exit status. The input comes from a
// file, as run_case.cmake gives it: a program that does not read it (one
// with an argument) must not fail on a closed pipe.
export function run(command, args, input) {
  let stdin = 'ignore';  // /dev/null
  if (input && input.length > 0) {
    scratch ??= mkdtempSync(path.join(os.tmpdir(), 'symdiff-web-test-'));
    const file = path.join(scratch, 'input');
    writeFileSync(file, input);
    stdin = openSync(file, 'r');
  }
  try {
    const result = spawnSync(command, args, {stdio: [stdin, 'pipe', 'pipe'], maxBuffer: 1 << 30});
    if (result.error) {
      throw result.error;
    }
    return {stdout: result.stdout, status: result.status, stderr: result.stderr.toString()};
  } finally {
    if (typeof stdin === 'number') {
      closeSync(stdin);
    }
  }
}

process.on('exit', () => {
  if (scratch !== null) {
    rmSync(scratch, {recursive: true, force: true});
  }
});

// The end-to-end cases of one program, as run_case.cmake runs them: standard
// input from NAME.in (else none), and the text of NAME.args without its last
// line break as the one argument.
export function e2eCases(e2eDir, program) {
  const dir = path.join(e2eDir, program);
  const names = new Set();
  for (const file of readdirSync(dir)) {
    const match = /^(.*)\.(in|args|out)$/.exec(file);
    if (match) {
      names.add(match[1]);
    }
  }
  return [...names].sort().map((name) => {
    const file = (ext) => path.join(dir, `${name}.${ext}`);
    const input = existsSync(file('in')) ? readFileSync(file('in')) : Buffer.alloc(0);
    let args = [];
    if (existsSync(file('args'))) {
      const text = readFileSync(file('args'));
      let end = text.length;
      if (end > 0 && text[end - 1] === 0x0a) {
        end -= end > 1 && text[end - 2] === 0x0d ? 2 : 1;
      }
      args = [text.subarray(0, end)];
    }
    return {name, input, args};
  });
}

// The lines of a file of plain lines, each as bytes: split at "\n", a final
// line break optional.
export function fileLines(file) {
  const bytes = readFileSync(file);
  const lines = [];
  let start = 0;
  for (let i = 0; i < bytes.length; ++i) {
    if (bytes[i] === 0x0a) {
      lines.push(bytes.subarray(start, i));
      start = i + 1;
    }
  }
  if (start < bytes.length) {
    lines.push(bytes.subarray(start));
  }
  return lines;
}

// Whether standard input gives `line` to the line handler unchanged: no
// '\r', NUL or 'q' in front, and not too long.
export function isPlainLine(line) {
  return line.length <= kMaxLineLength && line[0] !== 0x71 /* q */ &&
         !line.includes(0x0d) && !line.includes(0);
}

// The module built for node, wrapped as the page's worker wraps it.
export async function loadCore(modulePath) {
  const require = createRequire(import.meta.url);
  const createSymdiffModule = require(path.resolve(modulePath));
  const {SymdiffCore} = await import(pathToFileURL(path.join(webDir, 'src/core.js')));
  return new SymdiffCore(await createSymdiffModule());
}

// Where the first difference between two byte strings is, for a report.
export function describeDifference(expected, actual) {
  let i = 0;
  while (i < expected.length && i < actual.length && expected[i] === actual[i]) {
    ++i;
  }
  const lineNumber = expected.subarray(0, i).toString('latin1').split('\n').length;
  const around = (bytes) => JSON.stringify(bytes.subarray(Math.max(0, i - 40), i + 40).toString('latin1'));
  return `first difference at byte ${i} (output line ${lineNumber}):\n` +
         `  expected ${around(expected)}\n  actual   ${around(actual)}`;
}

// A small seeded random source (xorshift32), so that generated lines are the
// same on every run.
export function randomSource(seed) {
  let s = seed >>> 0 || 1;
  return (n) => {
    s ^= s << 13;
    s >>>= 0;
    s ^= s >>> 17;
    s ^= s << 5;
    s >>>= 0;
    return s % n;
  };
}
