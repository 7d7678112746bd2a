// The page in a real browser (headless Chromium, driven by puppeteer-core):
//
//   node web/test/browser.mjs --page build-wasm/page --native build/bin \
//       --e2e tests/e2e --corpus corpus.txt --out build-wasm/web-test \
//       [--chromium PATH] [--module build-wasm/web/symdiff_node.js]
//
// - loads the page from file:// several times and measures the time to the
//   first result drawn, and once from a static server;
// - clicks every example, and types lines key by key (the end-to-end cases'
//   lines as fast as it can, the corpus's first lines at a typist's pace):
//   each time, the derivative and value texts must be what the native
//   programs print for the line as their argument;
//   and KaTeX must have typeset the expression and its derivative;
// - checks the help for refused lines (a hint and its mark for each foreign
//   spelling the library knows, the caret at an unmatched parenthesis, the
//   field marked invalid), the derivative orders, the copy buttons, the
//   focus, the live region, the plot's text alternative in the
//   accessibility tree, the dark colour scheme, long texts on a phone, and
//   that the page's Content-Security-Policy refuses nothing it needs;
// - checks that the plot drew two curves (its data and the canvas's pixels),
//   leaves gaps where the library cannot compute, draws f' only where f has
//   a value, and follows the interval fields, the buttons, a drag across the
//   plot and the mouse wheel;
// - hands every corpus line to the page as one input event each, with the
//   second derivative chosen, compares all reports with the native
//   programs' output for the corpus, and measures input event to updated
//   texts, typeset formulas and plot;
// - walks through a table of user journeys (the working, a point and its
//   tangent, copying a formula's LaTeX, a link reloaded, Back and Forward,
//   hints applied, zeros listed, a worker made to fail), each step checking
//   what the user sees;
// - saves screenshots (light, dark, phone light and dark, a refused line
//   with its hint)
//   and the timings in --out.
// Exits 1 at any failed check. The timings are reported, not checked.
import {execFileSync} from 'node:child_process';
import {accessSync, constants, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {parseArgs} from 'node:util';
import puppeteer from 'puppeteer-core';

import {PROGRAMS, e2eCases, fileLines, isPlainLine, loadCore, run} from './lib.mjs';

const {values: options} = parseArgs({
  options: {
    page: {type: 'string'},
    native: {type: 'string'},
    e2e: {type: 'string'},
    corpus: {type: 'string'},
    out: {type: 'string'},
    chromium: {type: 'string'},
    module: {type: 'string'},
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
// The same with the point a = 1 and its tangent, as the screenshots show it.
const kScreenshotFragment = `#f=${encodeURIComponent(kScreenshotLine)}&a=1`;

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

// Every page records what its Content-Security-Policy refused, in
// window.cspViolations.
async function openPage(viewport = {width: 1100, height: 900}, url = pageUrl, scheme = 'light') {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
  await page.evaluateOnNewDocument(() => {
    window.cspViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.cspViolations.push(`${event.violatedDirective}: ${event.blockedURI}`);
    });
  });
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
    // What is in each formula's place: KaTeX's output, the note for a
    // formula too long to typeset, or nothing.
    typeset: Object.fromEntries(['function', 'derivative'].map((which) => {
      const element = document.getElementById(`typeset-${which}`);
      return [which, element.querySelector('.katex .katex-html') ? 'katex'
                   : element.classList.contains('too-long') ? 'too long' : 'none'];
    }).concat([['errors', window.symdiffPage.state.typesetErrors.length]])),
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
  const typeset = shown.typeset;
  check(typeset.errors === 0, `${label}: KaTeX failed ${typeset.errors} time(s)`);
  // A line that is an expression has its formula typeset, and so has its
  // derivative where symdiff finds one; nothing is typeset for a refused line.
  const refused = expected.derivative.startsWith('Error ');
  const found = expected.derivative.startsWith('<Derivative>');
  check(refused ? typeset.function === 'none' : typeset.function !== 'none',
        `${label}: the expression typeset: ${typeset.function}`);
  check(found ? typeset.derivative !== 'none' : typeset.derivative === 'none',
        `${label}: the derivative typeset: ${typeset.derivative}`);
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

// Nothing that the page loads or runs was refused by its policy.
async function checkPolicy(page, label) {
  const violations = await page.evaluate(() => window.cspViolations);
  check(violations.length === 0, `${label}: Content-Security-Policy violations ${JSON.stringify(violations)}`);
  const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]',
                                  (meta) => meta.content).catch(() => '');
  check(policy.includes("default-src 'self'"), `${label}: the page has no policy of 'self'`);
}

// The help the page shows for the line in its field: the hint, the field's
// state and the mark's place.
function helpFacts(page) {
  return page.evaluate(() => {
    const input = document.getElementById('expression');
    const hint = document.getElementById('hint');
    const mark = document.getElementById('mark');
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return {left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width};
    };
    return {
      hint: hint.hidden ? null : hint.textContent,
      invalid: input.getAttribute('aria-invalid'),
      borderColor: getComputedStyle(input).borderColor,
      position: mark.hidden ? null : Number(mark.dataset.position),
      mark: mark.hidden ? null : box(mark),
      field: box(input),
    };
  });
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
const servedOrigin = `http://127.0.0.1:${server.address().port}`;
await browser.defaultBrowserContext().overridePermissions(
    servedOrigin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
const served = await openPage(undefined, `${servedOrigin}/`);
await checkReports(served.page, await served.page.$eval('#expression', (input) => input.value), 'served page');
// The copy buttons put the derivative's text and the page's address on the
// clipboard.
await setLine(served.page, 'x^3');
const clipboardAfter = async (button) => {
  await served.page.click(button);
  await served.page.waitForFunction(
      (id) => document.getElementById(id).textContent === 'Copied', {}, button.slice(1));
  return served.page.evaluate(() => navigator.clipboard.readText());
};
const copiedDerivative = await clipboardAfter('#copy-derivative');
check(copiedDerivative === '3*x^2', `copy derivative: ${JSON.stringify(copiedDerivative)}`);
const copiedLink = await clipboardAfter('#copy-link');
check(copiedLink === `${servedOrigin}/#f=x%5E3`, `copy link: ${JSON.stringify(copiedLink)}`);
await checkPolicy(served.page, 'served page');
await served.page.close();

// ---- user journeys: each a list of what the user does and what the page
// then shows them. Run on the served page, whose clipboard can be read.
//   ['type', line]           types the line key by key and presses Enter
//   ['see', selector, text]  the element's visible text contains `text`
//   ['value', selector, v]   a field's value is `v`
//   ['click', selector]      clicks it ('shift+' in front: with Shift)
//   ['point', a]             types a into the point field and presses Enter
//   ['copy', selector, text] clicks the copy button (Shift with 'shift+'),
//                            and the clipboard then holds `text`
//   ['reload'] ['back'] ['forward']   the browser's own
//   ['open', fragment]       opens the page at that address
//   ['call', code]           runs code in the page (the test's hooks)
//   ['holds', code, text]    the code's value, in the page, is `text`
const kDerivativeLatex = String.raw`2 \cdot x \cdot \sin\left(x\right)+x^{2} \cdot ` +
                         String.raw`\cos\left(x\right)`;
const journeys = [
  {name: 'the derivative at a point, copied, kept by the link', actions: [
    ['type', 'x^2*sin(x)'],
    ['see', '#derivative', '<Derivative> 2*x*sin(x)+x^2*cos(x)'],
    ['see', '#higher-text', 'x^2*cos(x)+2*x*sin(x)'],
    ['click', '#higher-toggle'],
    ['see', '#higher-text', '2*x*sin(x)+x^2*cos(x)'],
    ['see', '#higher-toggle', 'The tidy text'],
    ['click', '#higher-toggle'],
    ['see', '#higher-text', 'x^2*cos(x)+2*x*sin(x)'],
    ['click', '#working summary'],
    ['see', '#steps', 'product'],
    ['see', '#working-note', "from d/dx(f) to symdiff's derivative"],
    ['click', '#steps > li:last-child summary'],
    ['see', '#steps > li:last-child .step-after .step-text', '2*x*sin(x)+x^2*cos(x)'],
    ['point', '1'],
    ['see', '#point-values', 'f′(1) = 2.223244'],
    ['see', '#point-values', 'f(1) = 0.841471'],
    ['see', '#tangent-text', 'y = 0.841471 + 2.223244*(x - 1)'],
    ['copy', '.copy-formula[data-formula="derivative"]', kDerivativeLatex],
    ['copy', 'shift+.copy-formula[data-formula="derivative"]', '2*x*sin(x)+x^2*cos(x)'],
    ['copy', '.copy-formula[data-formula="tangent"]', String.raw`y = 0.841471 + 2.223244\,\left(x - 1\right)`],
    ['reload'],
    ['value', '#expression', 'x^2*sin(x)'],
    ['value', '#point', '1'],
    ['see', '#point-values', 'f′(1) = 2.223244'],
    ['type', 'sin(x)'],
    ['see', '#derivative', '<Derivative> cos(x)'],
    ['back'],
    ['value', '#expression', 'x^2*sin(x)'],
    ['see', '#derivative', '<Derivative> 2*x*sin(x)+x^2*cos(x)'],
    ['forward'],
    ['value', '#expression', 'sin(x)'],
  ]},
  {name: 'hints that fix', actions: [
    ['type', 'y = 2x+1'],
    ['see', '#hint', 'write 2*x for 2x'],
    ['click', '#apply-fix'],
    ['value', '#expression', 'y = 2*x+1'],
    ['see', '#derivative', '<Derivative> 2'],
    ['type', '|x|+x'],
    ['see', '#hint', 'write abs(x) for |x|'],
    ['click', '#apply-fix'],
    ['value', '#expression', 'abs(x)+x'],
    ['type', 'x.^2'],
    ['see', '#hint', 'write ^ for .^'],
    ['click', '#apply-fix'],
    ['value', '#expression', 'x^2'],
    ['see', '#derivative', '<Derivative> 2*x'],
    ['type', 'sqrt(x'],
    ['click', '#apply-fix'],
    ['value', '#expression', 'sqrt(x)'],
    ['click', '#apply-fix'],
    ['value', '#expression', '(x^0.5)'],
    ['see', '#derivative', '<Derivative> 0.5*x^(-0.5)'],
  ]},
  {name: 'a domain fault at the point, in words', actions: [
    ['type', 'ln(x)'],
    ['point', '-1'],
    ['see', '#point-values', 'f(-1) cannot be computed: ln(x): x must be in (0;+~)'],
    ['see', '#tangent-text', 'No tangent at a'],
    ['point', '2'],
    ['see', '#point-values', 'f′(2) = 0.5'],
  ]},
  {name: 'the whole state in the link, and hashchange', actions: [
    ['open', '#f=x%5E3&n=2&from=0&to=4&a=2&theme=dark'],
    ['value', '#expression', 'x^3'],
    ['value', '#from', '0'],
    ['value', '#to', '4'],
    ['value', '#point', '2'],
    ['holds', 'document.querySelector("#order input:checked").value', '2'],
    ['holds', 'document.documentElement.dataset.theme', 'dark'],
    ['see', '#point-values', 'f″(2) = 12'],
    ['click', '#order input[value="3"]'],
    ['holds', 'new URLSearchParams(location.hash.slice(1)).get("n")', '3'],
    ['call', 'location.hash = "#f=cos(x)"'],
    ['value', '#expression', 'cos(x)'],
    ['value', '#from', '-5'],
    ['holds', 'document.documentElement.dataset.theme ?? "none"', 'none'],
  ]},
  {name: 'zeros, extrema and inflections listed', actions: [
    ['type', 'x^3-x'],
    ['see', '#zeros-list', 'zero of f at x = -1, f(x) = 0'],
    ['see', '#zeros-list', 'zero of f at x = 1, f(x) = 0'],
    ['see', '#zeros-list', 'extremum (f′ = 0) at x = 0.57735, f(x) = -0.3849'],
    ['see', '#plot-summary', 'Marked: zero of f at x = -1'],
    ['click', '#order input[value="2"]'],
    ['see', '#zeros-list', 'inflection (f″ = 0) at x = 0, f(x) = 0'],
  ]},
  {name: 'the plot: a click sets a, Shift+wheel zooms y, a double click resets', actions: [
    ['type', 'sin(x)'],
    ['call', 'window.symdiffPage.clickPlotAt(0.75)'],
    ['holds', 'String(Math.abs(Number(document.getElementById("point").value) - 2.5) < 0.05)',
     'true'],
    ['see', '#point-values', 'f(2.5'],
    ['call', 'window.symdiffPage.wheelPlot({deltaY: -100, shiftKey: true})'],
    ['holds', 'JSON.stringify(window.symdiffPage.state.interval)', '[-5,5]'],
    ['holds', 'String(window.symdiffPage.state.userY !== null)', 'true'],
    ['call', 'window.symdiffPage.plot.over.dispatchEvent(new MouseEvent("dblclick", {bubbles: true}))'],
    ['holds', 'String(window.symdiffPage.state.userY)', 'null'],
    ['holds', 'window.symdiffPage.plot.axes.map((a) => a.label).join()', 'x,y'],
  ]},
  {name: 'a worker that fails: replaced, then stopped for good', actions: [
    ['type', 'x^2'],
    ['call', 'window.symdiffPage.failWorker(1)'],
    ['see', '#status', 'a new one was started (failure 1 of 3 in a row)'],
    ['type', 'x^3'],
    ['see', '#derivative', '<Derivative> 3*x^2'],
    ['holds', 'document.getElementById("status").textContent', ''],
    ['call', 'window.symdiffPage.failWorker(3)'],
    ['see', '#status', 'failed 3 times in a row (made to fail) and is stopped'],
    ['type', 'x^4'],
    ['see', '#status', 'is stopped; reload the page to start it again'],
    ['see', '#derivative', '<Derivative> 3*x^2'],
    ['reload'],
    ['see', '#derivative', '<Derivative> 4*x^3'],
  ]},
];

// Waits until `condition` holds in the page, or fails the journey's step.
async function waitFor(page, condition, arg, what) {
  try {
    await page.waitForFunction(condition, {timeout: 10000}, arg);
    return true;
  } catch {
    return false;
  }
}

async function runJourney(journey) {
  let {page} = await openPage(undefined, `${servedOrigin}/`);
  const settle = () => page.evaluate(() => window.symdiffPage.settled());
  for (const [verb, target, expected] of journey.actions) {
    const where = `journey "${journey.name}", ${verb} ${target ?? ''}`;
    const shift = typeof target === 'string' && target.startsWith('shift+');
    const selector = shift ? target.slice('shift+'.length) : target;
    if (verb === 'type') {
      await typeLine(page, target);
      await page.keyboard.press('Enter');
      await settle();
    } else if (verb === 'see') {
      const seen = await waitFor(page, ([sel, text]) => {
        const element = document.querySelector(sel);
        return element !== null && element.innerText.includes(text);
      }, [selector, expected]);
      const shown = await page.$eval(selector, (e) => e.innerText).catch(() => '(none)');
      check(seen, `${where}: sees ${JSON.stringify(expected)}, not ${JSON.stringify(shown)}`);
    } else if (verb === 'value') {
      const seen = await waitFor(page, ([sel, text]) => document.querySelector(sel)?.value === text,
                                 [selector, expected]);
      const value = await page.$eval(selector, (e) => e.value);
      check(seen, `${where}: holds ${JSON.stringify(expected)}, not ${JSON.stringify(value)}`);
    } else if (verb === 'click' || verb === 'copy') {
      if (shift) {
        await page.keyboard.down('Shift');
      }
      if (verb === 'copy') {
        await page.evaluate(() => navigator.clipboard.writeText('(nothing)'));
      }
      await page.click(selector);
      if (shift) {
        await page.keyboard.up('Shift');
      }
      if (verb === 'copy') {
        await waitFor(page, (sel) => document.querySelector(sel).textContent === 'Copied', selector);
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        check(copied === expected, `${where}: the clipboard holds ${JSON.stringify(copied)}`);
      }
      await settle();
    } else if (verb === 'point') {
      await page.click('#point', {clickCount: 3});
      await page.keyboard.press('Backspace');
      await page.keyboard.type(target);
      await page.keyboard.press('Enter');
      await settle();
    } else if (verb === 'reload') {
      await page.reload();
      await page.waitForFunction(() => window.symdiffPage?.state.firstResultMs !== null);
      await settle();
    } else if (verb === 'back' || verb === 'forward') {
      await page.evaluate((way) => (way === 'back' ? history.back() : history.forward()), verb);
      await new Promise((resolve) => setTimeout(resolve, 300));
      await settle();
    } else if (verb === 'open') {
      await page.close();
      ({page} = await openPage(undefined, `${servedOrigin}/${target}`));
      await settle();
    } else if (verb === 'call') {
      await page.evaluate(target);
      await new Promise((resolve) => setTimeout(resolve, 100));
      await settle();
    } else if (verb === 'holds') {
      const seen = await waitFor(page, ([code, text]) => String(eval(code)) === text,
                                 [target, expected]);
      const value = await page.evaluate((code) => String(eval(code)), target);
      check(seen, `${where}: ${JSON.stringify(value)}, not ${JSON.stringify(expected)}`);
    } else {
      check(false, `${where}: no such step`);
    }
  }
  await checkPolicy(page, `journey "${journey.name}"`);
  await page.close();
}

for (const journey of journeys) {
  await runJourney(journey);
}
phaseDone(`${journeys.length} user journeys`);
server.close();
phaseDone('the page from a static server');

const {page} = await openPage();

// The default line, then every example by its button.
const initial = await page.$eval('#expression', (input) => input.value);
await checkReports(page, initial, 'first result');
check(await page.evaluate(() => document.activeElement?.id) === 'expression',
      'the expression field has no focus after loading');
// One live region, which speaks once typing pauses.
const liveRegions = await page.$$eval(
    '[aria-live], [role="status"], [role="alert"], [role="log"], output',
    (elements) => elements.filter((e) => e.getAttribute('aria-live') !== 'off').map((e) => e.id));
check(liveRegions.length === 1 && liveRegions[0] === 'status', `live regions: ${liveRegions}`);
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

// f' only where f has a value, for the first derivative and the second.
const setOrder = async (target, order) => {
  await target.click(`#order input[value="${order}"]`);
  await target.evaluate(() => window.symdiffPage.settled());
};
for (const order of [1, 2]) {
  await setOrder(page, order);
  for (const line of ['ln(x+4)', 'ln(x)', 'y = 2*sin(x) + ln(x+4)']) {
    await setLine(page, line);
    const points = await page.evaluate(() => {
      const [xs, f, df] = window.symdiffPage.plot.data;
      return {withoutF: f.filter((v) => v === null).length,
              stray: xs.filter((x, i) => f[i] === null && df[i] !== null),
              drawn: df.filter((v) => v !== null).length};
    });
    check(points.withoutF > 0 && points.stray.length === 0 && points.drawn > 100,
          `order ${order}, ${line}: derivative points where f has none ${JSON.stringify(points)}`);
  }
}
await setOrder(page, 1);

// The plot's text alternative reaches the accessibility tree.
await setLine(page, 'ln(x)');
const accessible = await page.accessibility.snapshot({interestingOnly: true});
const images = [];
const walk = (node) => {
  if (node.role === 'img' || node.role === 'image') {
    images.push(node.name);
  }
  (node.children || []).forEach(walk);
};
walk(accessible);
check(images.some((name) => name.includes('over [-5, 5]') && name.includes('f has no value on [-5, 0]')),
      `the plot's summary in the accessibility tree: ${JSON.stringify(images)}`);

// The higher derivatives: each is symdiff's derivative of the one before,
// for lines where the printed text reads back as the same tree; the name in
// the formula and the legend follow the order.
for (const line of ['x^3', 'sin(x)*x', 'x^4+x']) {
  let expected = nativeReports(line).derivative.replace(/^<Derivative> |\n$/g, '');
  for (const order of [2, 3]) {
    expected = nativeReports(expected).derivative.replace(/^<Derivative> |\n$/g, '');
    await setOrder(page, order);
    await setLine(page, line);
    const higher = await page.evaluate(() => ({
      text: document.getElementById('higher').hidden ? null : document.getElementById('higher-text').dataset.plain,
      tidy: document.getElementById('higher-text').dataset.tidy,
      shown: document.getElementById('higher-text').textContent,
      legend: window.symdiffPage.plot.series[2].label,
      typeset: document.getElementById('typeset-derivative').dataset.latex ?? '',
      points: window.symdiffPage.plot.data[2].filter((v) => v !== null).length,
    }));
    const primes = "'".repeat(order);
    check(higher.text === expected && higher.tidy !== '' && higher.shown === higher.tidy &&
          higher.legend === `f${['', '′', '″', '‴'][order]}(x)` &&
          higher.typeset.startsWith(`f${primes}(x) =`) && higher.points > 100,
          `${line}, order ${order}: ${JSON.stringify(higher)}, expected ${JSON.stringify(expected)}`);
  }
}
await setOrder(page, 1);
await checkReports(page, 'x^4+x', 'back to the first derivative');

// Help for refused lines: for each foreign spelling the library knows, its
// example gets a hint and a mark where the example's caret is, the report
// stays the program's, and the field is marked invalid.
const core = await loadCore(options.module ??
                            path.join(path.resolve(options.page), '..', 'web', 'symdiff_node.js'));
const spellings = core.spellings();
check(spellings.length >= 10, `only ${spellings.length} foreign spellings`);
for (const {written, example, position} of spellings) {
  await setLine(page, example);
  await checkReports(page, example, `foreign spelling ${written}`);
  const help = await helpFacts(page);
  check(help.hint !== null && help.hint.length > 8 && help.invalid === 'true' &&
        help.position === position,
        `${written} (${JSON.stringify(example)}): hint ${JSON.stringify(help)}, caret expected at ${position}`);
}
// An unmatched parenthesis: the caret under it, inside the field.
for (const [line, position] of [['2x + sin(x', 8], ['x)+1', 1], ['(x+1', 0]]) {
  await setLine(page, line);
  const help = await helpFacts(page);
  check(help.position === position && help.hint !== null && help.mark.width > 0 &&
        help.mark.left > help.field.left && help.mark.right < help.field.right &&
        help.mark.top > help.field.top && help.mark.bottom <= help.field.bottom,
        `${JSON.stringify(line)}: caret ${JSON.stringify(help)}, expected at ${position}`);
}
// A mark further in the line stands further right.
await setLine(page, 'x)+1');
const nearMark = (await helpFacts(page)).mark;
await setLine(page, '2x + sin(x');
const farMark = (await helpFacts(page)).mark;
check(farMark.left - nearMark.left > 20, `marks at 1 and 8: ${nearMark.left}, ${farMark.left}`);
await page.screenshot({path: path.join(options.out, 'page-error.png')});
// A line that parses clears the invalid state, which shows, and the hint.
const refusedLook = (await helpFacts(page)).borderColor;
await setLine(page, 'x^2');
const cleared = await helpFacts(page);
check(cleared.hint === null && cleared.invalid === null && cleared.position === null &&
      cleared.borderColor !== refusedLook,
      `x^2 after a refused line: ${JSON.stringify(cleared)}, refused border ${refusedLook}`);
await checkPolicy(page, 'file page');
phaseDone(`hints (${spellings.length} foreign spellings), orders, summary, policy`);

// Every corpus line as one input event, waiting for its update each time;
// every 20th also waits for the next frame. The second derivative is chosen,
// so that each line builds, typesets and plots f''.
await setOrder(page, 2);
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
const typesetErrors = await page.evaluate(() => window.symdiffPage.state.typesetErrors);
check(typesetErrors.length === 0, `KaTeX failed: ${JSON.stringify(typesetErrors.slice(0, 5))}`);
await setOrder(page, 1);
phaseDone('corpus');

// Screenshots: light and dark at desktop size, and the phone.
await page.setViewport({width: 1100, height: 1000});
await setLine(page, kScreenshotLine);
await page.evaluate(() => {
  const field = document.getElementById('point');
  field.value = '1';
  field.dispatchEvent(new Event('change'));
});
await page.evaluate(() => window.symdiffPage.settled());
await page.mouse.move(0, 0);  // no button shown hovered
const settleFrame = (target) => target.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
await settleFrame(page);
await page.screenshot({path: path.join(options.out, 'page.png')});
await page.close();

// The dark scheme: dark page, light text, and the curves in the scheme's
// colours on the canvas.
const luminance = (css) => {
  const [r, g, b] = css.match(/[\d.]+/g).map(Number);
  return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
};
const schemeFacts = async (target) => {
  const colours = await target.evaluate(() => ({
    background: getComputedStyle(document.body.parentElement).backgroundColor,
    text: getComputedStyle(document.body.parentElement).color,
    field: getComputedStyle(document.getElementById('expression')).backgroundColor,
    formula: getComputedStyle(document.querySelector('#typeset-function .katex') ??
                              document.body).color,
    curve: window.symdiffPage.plot.series[1].stroke(),
  }));
  return {...colours, facts: await plotFacts(target)};
};
const light = (await openPage({width: 1100, height: 1000}, pageUrl + '#' + encodeURIComponent(kScreenshotLine))).page;
const lightFacts = await schemeFacts(light);
await light.close();
const dark = (await openPage({width: 1100, height: 1000}, pageUrl + kScreenshotFragment, 'dark')).page;
const darkFacts = await schemeFacts(dark);
check(luminance(darkFacts.background) < 0.15 && luminance(darkFacts.field) < 0.2 &&
      luminance(darkFacts.text) > 0.7 && luminance(darkFacts.formula) > 0.7 &&
      luminance(lightFacts.background) > 0.9,
      `dark scheme: ${JSON.stringify(darkFacts)}, light: ${JSON.stringify(lightFacts)}`);
check(darkFacts.curve !== lightFacts.curve && darkFacts.facts.functionPixels > 300 &&
      darkFacts.facts.derivativePixels > 300,
      `dark scheme: curves in ${darkFacts.curve} ${JSON.stringify(darkFacts.facts)}`);
await dark.mouse.move(0, 0);
await settleFrame(dark);
await dark.screenshot({path: path.join(options.out, 'page-dark.png')});
await checkPolicy(dark, 'dark page');
await dark.close();

// The phone: no sideways scrolling, and a long derivative shown whole,
// wrapped between tokens: no name split over two lines.
const phone = (await openPage({width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true})).page;
await checkReports(phone, initial, 'phone');
const kLongLine = 'ln(x)*sin(x)^2*arctg(x)/(x^2+1)+lg(x^3+1)*cos(x)^3';
await setLine(phone, kLongLine);
await checkReports(phone, kLongLine, 'phone');
const wrapping = await phone.evaluate(() => {
  const element = document.getElementById('derivative');
  const range = document.createRange();
  const split = [];
  let lines = new Set();
  // Each name and number, as a range over the text nodes around the <wbr>s.
  const nodes = [...element.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE);
  for (const node of nodes) {
    for (const match of node.textContent.matchAll(/[A-Za-z]+|[0-9.]+/g)) {
      range.setStart(node, match.index);
      range.setEnd(node, match.index + match[0].length);
      const rects = [...range.getClientRects()].filter((r) => r.width > 0);
      const tops = new Set(rects.map((r) => Math.round(r.top)));
      if (tops.size > 1) {
        split.push(match[0]);
      }
      tops.forEach((top) => lines.add(top));
    }
  }
  return {split, lines: lines.size, hidden: element.scrollWidth - element.clientWidth,
          height: element.scrollHeight - element.clientHeight};
});
check(wrapping.split.length === 0 && wrapping.lines > 2 && wrapping.hidden <= 0 && wrapping.height <= 0,
      `phone: the long derivative ${JSON.stringify(wrapping)}`);
const overflow = await phone.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
check(overflow <= 0, `phone: the page is ${overflow} px wider than the screen`);
await phone.screenshot({path: path.join(options.out, 'page-phone.png'), fullPage: true});
await phone.close();
// The phone at the screenshot's line, in either scheme; the dark one with
// the working open. web/README.md shows these.
for (const scheme of ['light', 'dark']) {
  const shot = (await openPage({width: 390, height: 844, deviceScaleFactor: 2, isMobile: true,
                                hasTouch: true}, pageUrl + kScreenshotFragment, scheme)).page;
  if (scheme === 'dark') {
    await shot.click('#working summary');
    await shot.waitForFunction(() => document.querySelectorAll('#steps li').length > 0);
  }
  await settleFrame(shot);
  const wider = await shot.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  check(wider <= 0, `phone (${scheme}): the page is ${wider} px wider than the screen`);
  await shot.screenshot({path: path.join(options.out, `page-phone-${scheme}.png`)});
  await shot.close();
}
// A long typeset f″ with its copy button, and the tidy text with its toggle,
// stay within a phone's width.
{
  const narrow = (await openPage({width: 390, height: 844, deviceScaleFactor: 2, isMobile: true,
                                  hasTouch: true}, pageUrl + '#f=x%5E3%2F(1%2Bx)&n=2')).page;
  await narrow.evaluate(() => window.symdiffPage.settled());
  const wider = await narrow.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  check(wider <= 0, `phone, f″ of x^3/(1+x): the page is ${wider} px wider than the screen`);
  await narrow.close();
}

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
