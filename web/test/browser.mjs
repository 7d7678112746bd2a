// The page in a real browser (headless Chromium, driven by puppeteer-core):
//
//   node web/test/browser.mjs --page build-wasm/page --native build/bin \
//       --e2e tests/e2e --corpus corpus.txt --out build-wasm/web-test \
//       [--chromium PATH]
//
// - loads the page from file:// several times and measures the time to the
//   first result drawn, and once from a static server;
// - clicks every example, and types lines key by key (the end-to-end cases'
//   lines as fast as it can, the corpus's first lines at a typist's pace):
//   each time, the derivative and value texts must be what the native
//   programs print for the line as their argument;
// - checks that the plot drew two curves (its data and the canvas's pixels),
//   leaves gaps where the library cannot compute, and follows the interval
//   fields, the buttons, a drag across the plot and the mouse wheel;
// - hands every corpus line to the page as one input event each, compares
//   all reports with the native programs' output for the corpus, and
//   measures input event to updated derivative and plot;
// - saves screenshots (desktop and phone size) and the timings in --out.
// Exits 1 at any failed check. The timings are reported, not checked.
import {execFileSync} from 'node:child_process';
import {accessSync, constants, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {parseArgs} from 'node:util';
import puppeteer from 'puppeteer-core';

import {PROGRAMS, e2eCases, fileLines, isPlainLine, run} from './lib.mjs';

const {values: options} = parseArgs({
  options: {
    page: {type: 'string'},
    native: {type: 'string'},
    e2e: {type: 'string'},
    corpus: {type: 'string'},
    out: {type: 'string'},
    chromium: {type: 'string'},
    'paced-corpus-lines': {type: 'string', default: '40'},
  },
});
if (!options.page || !options.native || !options.e2e || !options.corpus || !options.out) {
  console.error('usage: node browser.mjs --page DIR --native DIR --e2e DIR --corpus FILE ' +
                '--out DIR [--chromium PATH] [--paced-corpus-lines N]');
  process.exit(2);
}
mkdirSync(options.out, {recursive: true});

// The line on the desktop screenshot, the one that web/README.md shows.
const kScreenshotLine = 'y = 2*sin(x) + ln(x+4)';

let failures = 0;
function check(condition, message) {
  if (!condition) {
    failures += 1;
    console.error(`FAIL ${message}`);
  }
  return condition;
}

// ---- the browser

// Chromium from --chromium, $CHROMIUM, or the first of the usual names on
// the PATH.
function findChromium() {
  const candidates = options.chromium ? [options.chromium]
                   : process.env.CHROMIUM ? [process.env.CHROMIUM] : [];
  for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
      candidates.push(path.join(dir, name));
    }
  }
  for (const candidate of candidates) {
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // Not there; the next one.
    }
  }
  throw new Error('no Chromium found: install it (Debian: apt-get install chromium) or pass --chromium');
}

const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync'];
// Chromium refuses to start as root with its sandbox on.
if (process.getuid?.() === 0) {
  args.push('--no-sandbox');
}
const browser = await puppeteer.launch({
  executablePath: findChromium(),
  headless: true,
  args,
  protocolTimeout: 120000,
});
const pageUrl = pathToFileURL(path.resolve(options.page, 'index.html')).href;

async function openPage(viewport = {width: 1100, height: 900}, url = pageUrl) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (error) => check(false, `page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      check(false, `console error: ${message.text()}`);
    }
  });
  const started = performance.now();
  await page.goto(url);
  await page.waitForFunction(() => window.symdiffPage?.state.firstResultMs !== null);
  return {page, loadMs: performance.now() - started};
}

// ---- what the native programs print

const nativeCache = new Map();
function nativeReports(line) {
  if (!nativeCache.has(line)) {
    const report = (program) => {
      const {stdout, status} = run(path.join(options.native, program), [line]);
      check(status === 0, `native ${program} exit status ${status} for ${JSON.stringify(line)}`);
      return stdout.toString();
    };
    nativeCache.set(line, {derivative: report('symdiff'), value: report('test')});
  }
  return nativeCache.get(line);
}

// The reports the page shows: the raw reports of its last result, and the
// texts on screen, which are the reports without their final line break.
async function pageReports(page) {
  await page.evaluate(() => window.symdiffPage.settled());
  return page.evaluate(() => ({
    line: document.getElementById('expression').value,
    resultLine: window.symdiffPage.state.result.line,
    derivative: window.symdiffPage.state.result.derivative,
    value: window.symdiffPage.state.result.value,
    derivativeShown: document.getElementById('derivative').textContent,
    valueShown: document.getElementById('value').textContent,
  }));
}

async function checkReports(page, line, how) {
  const shown = await pageReports(page);
  const expected = nativeReports(line);
  const label = `${how} ${JSON.stringify(line.length > 60 ? line.slice(0, 60) + '…' : line)}`;
  check(shown.line === line && shown.resultLine === line,
        `${label}: the page computed ${JSON.stringify(shown.resultLine)}`);
  check(shown.derivative === expected.derivative,
        `${label}: symdiff ${JSON.stringify(shown.derivative)}, native ${JSON.stringify(expected.derivative)}`);
  check(shown.value === expected.value,
        `${label}: test ${JSON.stringify(shown.value)}, native ${JSON.stringify(expected.value)}`);
  const withoutBreak = (report) => report.replace(/\n$/, '');
  check(shown.derivativeShown === withoutBreak(expected.derivative) &&
        shown.valueShown === withoutBreak(expected.value),
        `${label}: the texts on the page differ from the reports`);
}

// Types `line` into the emptied field; `delay` ms between keys, else as fast
// as the browser takes them.
async function typeLine(page, line, delay = 0) {
  await page.click('#expression', {clickCount: 3});
  await page.keyboard.press('Backspace');
  await page.keyboard.type(line, {delay});
}

// ---- the plot

// Finite points of both curves in the plot's data, and the canvas's pixels
// near each curve's colour.
async function plotFacts(page) {
  await page.evaluate(() => window.symdiffPage.settled());
  return page.evaluate(() => {
    const u = window.symdiffPage.plot;
    const finite = (series) => u.data[series].filter((v) => v !== null).length;
    const colour = (series) => {
      const hex = u.series[series].stroke();
      return [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
    };
    const canvas = u.ctx.canvas;
    const pixels = u.ctx.getImageData(0, 0, canvas.width, canvas.height).data;
    const near = (rgb) => {
      let count = 0;
      for (let i = 0; i < pixels.length; i += 4) {
        if (Math.abs(pixels[i] - rgb[0]) + Math.abs(pixels[i + 1] - rgb[1]) +
            Math.abs(pixels[i + 2] - rgb[2]) < 60 && pixels[i + 3] > 200) {
          ++count;
        }
      }
      return count;
    };
    const xs = u.data[0];
    const gapAt = (series, x) => {
      let best = 0;
      xs.forEach((v, i) => { if (Math.abs(v - x) < Math.abs(xs[best] - x)) best = i; });
      return u.data[series][best] === null;
    };
    return {
      points: xs.length,
      from: xs[0],
      to: xs[xs.length - 1],
      functionPoints: finite(1),
      derivativePoints: finite(2),
      functionPixels: near(colour(1)),
      derivativePixels: near(colour(2)),
      functionGapAtMinus2: gapAt(1, -2),
      functionGapAt2: gapAt(1, 2),
    };
  });
}

async function setLine(page, line) {
  await page.evaluate((text) => {
    const input = document.getElementById('expression');
    input.value = text;
    input.dispatchEvent(new Event('input'));
  }, line);
  await page.evaluate(() => window.symdiffPage.settled());
}

// ---- the run

const timings = {};
const runStarted = performance.now();
let phaseStarted = runStarted;
function phaseDone(name) {
  const now = performance.now();
  console.log(`${name}: ${((now - phaseStarted) / 1000).toFixed(1)} s`);
  phaseStarted = now;
}

// Page load to first result, on fresh pages.
const loads = [];
for (let i = 0; i < 5; ++i) {
  const {page, loadMs} = await openPage();
  const firstResultMs = await page.evaluate(() => window.symdiffPage.state.firstResultMs);
  loads.push({firstResultMs, loadMs});
  await page.close();
}
timings.load = loads;
phaseDone('loads');

// The same page from a static server (a few lines of node's http here).
const pageDir = path.resolve(options.page);
const contentTypes = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css'};
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = path.join(pageDir, name === '/' ? 'index.html' : name);
  if (!file.startsWith(pageDir + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  readFile(file).then(
      (data) => response.writeHead(200, {'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream'}).end(data),
      () => response.writeHead(404).end());
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const served = await openPage(undefined, `http://127.0.0.1:${server.address().port}/`);
await checkReports(served.page, await served.page.$eval('#expression', (input) => input.value), 'served page');
await served.page.close();
server.close();
phaseDone('the page from a static server');

const {page} = await openPage();

// The default line, then every example by its button.
const initial = await page.$eval('#expression', (input) => input.value);
await checkReports(page, initial, 'first result');
const examples = await page.$$eval('#examples button', (buttons) => buttons.map((b) => b.textContent));
check(examples.length >= 9, `only ${examples.length} examples`);
for (const [index, example] of examples.entries()) {
  await page.click(`#examples button:nth-child(${index + 1})`);
  await checkReports(page, example, 'example');
}
phaseDone('examples');

// Lines typed key by key as fast as the browser takes the keys: the
// end-to-end cases' arguments and input lines (those a keyboard can type).
// Then the corpus's first lines at a fast typist's pace, a key every 40 ms.
const typed = new Set();
for (const program of PROGRAMS) {
  for (const {input, args: caseArgs} of e2eCases(options.e2e, program)) {
    const texts = [...caseArgs.map((a) => a.toString('latin1')),
                   ...input.toString('latin1').split('\n').map((l) => l.replace(/\r$/, ''))];
    for (const text of texts) {
      if (/^[\x20-\x7e]+$/.test(text) && !['--help', '--version'].includes(text)) {
        typed.add(text);
      }
    }
  }
}
const keystrokeTimes = (from) => page.evaluate((first) =>
  window.symdiffPage.state.keystrokes.slice(first).map(
      (k) => ({line: k.line, drawnMs: k.drawnMs, frameMs: k.frameMs, computeMs: k.computeMs})),
  from);
const keystrokeCount = () => page.evaluate(() => window.symdiffPage.state.keystrokes.length);
let firstKeystroke = await keystrokeCount();
for (const line of typed) {
  await typeLine(page, line);
  await checkReports(page, line, 'typed');
}
timings.typed = await keystrokeTimes(firstKeystroke);
phaseDone(`typed ${typed.size} lines key by key, texts checked against the native programs`);

const corpus = fileLines(options.corpus);
const paced = corpus.slice(0, Number(options['paced-corpus-lines'])).map((l) => l.toString('latin1'));
firstKeystroke = await keystrokeCount();
for (const line of paced) {
  await typeLine(page, line, 40);
  await checkReports(page, line, 'typed at a pace');
}
timings.paced = await keystrokeTimes(firstKeystroke);
phaseDone(`typed ${paced.length} corpus lines at a key every 40 ms, texts checked`);

// Two curves, and gaps where the library fails.
await setLine(page, 'x^3 + 2*sin(x)');
let facts = await plotFacts(page);
check(facts.points >= 200 && facts.functionPoints === facts.points &&
      facts.derivativePoints === facts.points, `x^3 + 2*sin(x): plot data ${JSON.stringify(facts)}`);
check(facts.functionPixels > 300 && facts.derivativePixels > 300,
      `x^3 + 2*sin(x): curves on the canvas ${JSON.stringify(facts)}`);
await setLine(page, 'ln(x)');
facts = await plotFacts(page);
check(facts.functionGapAtMinus2 && !facts.functionGapAt2 &&
      facts.functionPoints > 100 && facts.functionPoints < facts.points,
      `ln(x): a gap left of 0 only ${JSON.stringify(facts)}`);
await setLine(page, 'abs(x)');
facts = await plotFacts(page);
check(facts.functionPoints === facts.points && facts.derivativePoints === 0 &&
      facts.functionPixels > 300 && facts.derivativePixels === 0,
      `abs(x): f alone, no derivative ${JSON.stringify(facts)}`);
await setLine(page, '2x');
facts = await plotFacts(page);
check(facts.functionPoints === 0 && facts.derivativePoints === 0, `2x: nothing to plot ${JSON.stringify(facts)}`);

// The interval: fields, buttons, a drag and the wheel.
await setLine(page, 'x^3 + 2*sin(x)');
const setField = async (id, value) => {
  await page.click(`#${id}`, {clickCount: 3});
  await page.keyboard.type(value);
  await page.keyboard.press('Enter');
};
await setField('from', '0');
await setField('to', '10');
facts = await plotFacts(page);
check(facts.from === 0 && facts.to === 10, `interval fields: plot over [${facts.from}, ${facts.to}]`);
await page.click('#zoom-in');
facts = await plotFacts(page);
check(facts.from === 2.5 && facts.to === 7.5, `zoom in: plot over [${facts.from}, ${facts.to}]`);
await page.click('#pan-right');
facts = await plotFacts(page);
check(facts.from === 3.75 && facts.to === 8.75, `move right: plot over [${facts.from}, ${facts.to}]`);
await page.click('#reset');
facts = await plotFacts(page);
check(facts.from === -5 && facts.to === 5, `reset: plot over [${facts.from}, ${facts.to}]`);
const box = await (await page.$('#plot .u-over')).boundingBox();
await page.mouse.move(box.x + box.width * 0.5, box.y + box.height / 2);
await page.mouse.down();
await page.mouse.move(box.x + box.width * 0.75, box.y + box.height / 2, {steps: 5});
await page.mouse.up();
facts = await plotFacts(page);
check(Math.abs(facts.from - 0) < 0.2 && Math.abs(facts.to - 2.5) < 0.2,
      `drag from x = 0 to 2.5: plot over [${facts.from}, ${facts.to}]`);
const fieldsAfterDrag = await page.evaluate(() => [document.getElementById('from').value,
                                                   document.getElementById('to').value]);
const close = (text, value) => Math.abs(Number(text) - value) <= 1e-5 * Math.max(1, Math.abs(value));
check(close(fieldsAfterDrag[0], facts.from) && close(fieldsAfterDrag[1], facts.to),
      `drag: fields show ${fieldsAfterDrag}`);
await page.mouse.move(box.x + box.width * 0.5, box.y + box.height / 2);
const before = facts;
await page.mouse.wheel({deltaY: 100});
facts = await plotFacts(page);
check(facts.to - facts.from > before.to - before.from, `wheel: [${before.from}, ${before.to}] to [${facts.from}, ${facts.to}]`);
await page.click('#reset');
await plotFacts(page);
phaseDone('plot and interval checks');

// Every corpus line as one input event, waiting for its update each time;
// every 20th also waits for the next frame.
const plain = corpus.filter(isPlainLine);
check(plain.length === corpus.length, 'the corpus holds lines that are not plain lines');
const corpusLines = corpus.map((line) => line.toString('latin1'));
const corpusRun = {symdiff: '', test: '', keystrokes: []};
for (let start = 0; start < corpusLines.length; start += 1000) {
  const chunk = await page.evaluate(async (lines) => {
    const input = document.getElementById('expression');
    const {state} = window.symdiffPage;
    const from = state.keystrokes.length;
    const derivatives = [];
    const values = [];
    const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    for (const [i, line] of lines.entries()) {
      input.value = line;
      input.dispatchEvent(new Event('input'));
      await window.symdiffPage.settled();
      derivatives.push(state.result.derivative);
      values.push(state.result.value);
      if (i % 20 === 0) {
        await nextFrame();
      }
    }
    await nextFrame();
    return {
      symdiff: derivatives.join(''),
      test: values.join(''),
      keystrokes: state.keystrokes.slice(from).map(
          (k) => ({drawnMs: k.drawnMs, frameMs: k.frameMs, computeMs: k.computeMs})),
    };
  }, corpusLines.slice(start, start + 1000));
  corpusRun.symdiff += chunk.symdiff;
  corpusRun.test += chunk.test;
  corpusRun.keystrokes.push(...chunk.keystrokes);
}
for (const program of PROGRAMS) {
  const expected = run(path.join(options.native, program), [], readFileSync(options.corpus)).stdout.toString('latin1');
  if (check(corpusRun[program] === expected, `corpus: the page's ${program} reports differ from the native program's`)) {
    console.log(`corpus: ${corpusLines.length} lines, all ${program} reports as the native program's`);
  }
}
timings.corpus = corpusRun.keystrokes;
phaseDone('corpus');

// Screenshots, desktop and phone size.
await page.setViewport({width: 1100, height: 1000});
await setLine(page, kScreenshotLine);
await page.mouse.move(0, 0);  // no button shown hovered
await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
await page.screenshot({path: path.join(options.out, 'page.png')});
const phone = (await openPage({width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true})).page;
await checkReports(phone, initial, 'phone');
const overflow = await phone.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
check(overflow <= 0, `phone: the page is ${overflow} px wider than the screen`);
await phone.screenshot({path: path.join(options.out, 'page-phone.png'), fullPage: true});

await browser.close();

// ---- the figures

function summary(values) {
  const sorted = values.filter((v) => typeof v === 'number').sort((a, b) => a - b);
  if (sorted.length === 0) {
    return null;
  }
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  return {count: sorted.length, median: at(0.5), p95: at(0.95), p99: at(0.99), max: sorted[sorted.length - 1]};
}
const figures = {
  firstResultMs: summary(timings.load.map((l) => l.firstResultMs)),
  gotoToFirstResultMs: summary(timings.load.map((l) => l.loadMs)),
  typedKeystrokeDrawnMs: summary(timings.typed.map((k) => k.drawnMs)),
  typedKeystrokeFrameMs: summary(timings.typed.map((k) => k.frameMs)),
  pacedKeystrokeDrawnMs: summary(timings.paced.map((k) => k.drawnMs)),
  pacedKeystrokeFrameMs: summary(timings.paced.map((k) => k.frameMs)),
  corpusInputDrawnMs: summary(timings.corpus.map((k) => k.drawnMs)),
  corpusInputFrameMs: summary(timings.corpus.map((k) => k.frameMs)),
  corpusInputComputeMs: summary(timings.corpus.map((k) => k.computeMs)),
};
writeFileSync(path.join(options.out, 'timings.json'), JSON.stringify({figures, timings}, null, 1));
const format = (s) => s === null ? 'none' :
  `median ${s.median.toFixed(1)}, p95 ${s.p95.toFixed(1)}, p99 ${s.p99.toFixed(1)}, max ${s.max.toFixed(1)} ms (${s.count})`;
console.log(`page load to first result drawn: ${format(figures.firstResultMs)}`);
console.log(`  (from the goto call: ${format(figures.gotoToFirstResultMs)})`);
console.log(`keystroke (typed fast) to updated texts and plot: ${format(figures.typedKeystrokeDrawnMs)}`);
console.log(`  to the next frame: ${format(figures.typedKeystrokeFrameMs)}`);
console.log(`keystroke (a key every 40 ms) to updated texts and plot: ${format(figures.pacedKeystrokeDrawnMs)}`);
console.log(`  to the next frame: ${format(figures.pacedKeystrokeFrameMs)}`);
console.log(`corpus line input to updated texts and plot: ${format(figures.corpusInputDrawnMs)}`);
console.log(`  to the next frame: ${format(figures.corpusInputFrameMs)}`);
console.log(`  of which in the worker: ${format(figures.corpusInputComputeMs)}`);
console.log(`screenshots and timings in ${options.out}`);

if (failures > 0) {
  console.error(`${failures} check(s) failed`);
  process.exit(1);
}
console.log('The page shows the programs\' texts and draws both curves.');
