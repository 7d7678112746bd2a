// The page: an expression line, the reports of `symdiff` and `test` for it
// with help for a line the parser refuses (and a button that applies the
// fix), the expression and a derivative typeset, the working of the first
// derivative step by step, the values and the tangent at a point a, and the
// plot of both over an interval with the zeros of f, f′ and f″ marked. The
// whole state is in the address, so a link keeps it. All of it is computed by
// the library in a worker (engine.js, worker.js); KaTeX typesets the LaTeX
// that the library writes.
import 'uplot/dist/uPlot.min.css';
import 'katex/dist/katex.min.css';
import './style.css';
import katex from 'katex';
import uPlot from 'uplot';
import workerSource from 'symdiff-worker-source';
import {Engine} from './engine.js';
import {EXAMPLES} from './examples.js';
import {kLargest, plotRange} from './range.js';
import {missingSummary, wrapAtTokens} from './text.js';
import {groupSteps, readFragment, writeFragment} from './state.js';

const kDefaultLine = 'y = sin(x)^2';
const kDefaultInterval = [-5, 5];
const kPoints = 401;  // a point at 0 for intervals symmetric about it
const kBusyAfterMs = 150;  // "computing" shows after this long
const kMostKeystrokes = 100000;  // timings kept; the older half goes then
const kAnnounceAfterMs = 900;  // the live region speaks once typing pauses
// LaTeX longer than this is not typeset: KaTeX would take longer than a
// frame, and such a formula is read more easily as text.
const kMostTypesetLength = 1500;
const kPrimes = ['', '′', '″', '‴'];
// The working shows the steps down to this depth at first, and at most
// this many entries; "More steps" shows them all.
const kShownDepth = 3;
const kShownEntries = 40;

const $ = (id) => document.getElementById(id);
const input = $('expression');
const derivativeOutput = $('derivative');
const valueOutput = $('value');
const statusLine = $('status');
const statusText = document.createElement('span');
const announcement = document.createElement('span');
announcement.className = 'visually-hidden';
statusLine.append(statusText, announcement);
const hintLine = $('hint');
const mark = $('mark');
const typesetFunction = $('typeset-function');
const typesetDerivative = $('typeset-derivative');
const higher = $('higher');
const higherText = $('higher-text');
const plotSummary = $('plot-summary');
const fromField = $('from');
const toField = $('to');

const state = {
  interval: [...kDefaultInterval],
  requestId: 0,
  shownId: 0,
  inputSeq: 0,  // input events so far
  firstResultMs: null,  // from the start of navigation to the first result drawn
  // Per input event: its time and line, and the time from it until the
  // update it asked for was drawn, until the next frame, and the worker's
  // share of it.
  keystrokes: [],  // {seq, start, line, drawnMs, frameMs, computeMs}
  unresolved: [],  // keystrokes whose update has not been drawn yet
  drawn: null,  // the result that the next draw puts on the canvas
  waiters: [],
  result: null,
  order: 1,
  point: null,  // the point a, or null
  tangent: null,  // the tangent at a: {text, latex}, or null
  plainText: false,  // the derivative's text as the library prints it, not tidied
  theme: '',  // '' (as the system), 'light' or 'dark'
  working: false,  // whether the working is open, and so asked for
  allSteps: false,  // whether "More steps" was chosen
  userY: null,  // the y range the user zoomed or moved to, or null: fitted
  editing: false,  // whether typing has made a history entry of its own
  failureShown: false,  // the status line tells of a failure until the next input
  failNext: 0,  // requests still to be sent with the worker made to fail (the test)
  typesetErrors: [],  // {line, which, latex, message} where KaTeX failed
};

// The plot's colours, from the style sheet's custom properties, which the
// colour scheme sets.
const colors = {};
function readColors() {
  const style = getComputedStyle(document.documentElement);
  for (const name of ['function', 'derivative', 'tangent', 'axis', 'grid', 'zero']) {
    colors[name] = style.getPropertyValue(`--plot-${name}`).trim();
  }
}
readColors();

// Text of a report as the program prints it, without its final line break.
function shown(report) {
  return report.endsWith('\n') ? report.slice(0, -1) : report;
}

function isError(report) {
  return !report.startsWith('<Derivative>') && !report.startsWith('=');
}

// Whether the programs refused the line itself (rather than its derivative
// or its value).
function isRefused(report) {
  return report.startsWith('Error ');
}

function setStatus(text, isFailure = false) {
  statusText.textContent = text;
  statusLine.classList.toggle('error', isFailure);
}

// ---- the plot

function formatNumber(v) {
  if (v === null || v === undefined || !Number.isFinite(v)) {
    return '–';
  }
  return Math.abs(v) >= 1e6 || (v !== 0 && Math.abs(v) < 1e-4) ? v.toExponential(4)
                                                                : String(+v.toPrecision(6));
}

// Room for the widest tick label of the y axis.
function axisSize(u, values) {
  const longest = values ? Math.max(...values.map((v) => String(v).length)) : 4;
  return Math.max(40, 10 + 8 * longest);
}

// The axes x = 0 and y = 0, faint, under the curves.
function drawZeroLines(u) {
  const {ctx, bbox} = u;
  ctx.save();
  ctx.strokeStyle = colors.zero;
  ctx.lineWidth = Math.max(1, devicePixelRatio);
  ctx.beginPath();
  const x0 = u.valToPos(0, 'x', true);
  const y0 = u.valToPos(0, 'y', true);
  if (x0 >= bbox.left && x0 <= bbox.left + bbox.width) {
    ctx.moveTo(x0, bbox.top);
    ctx.lineTo(x0, bbox.top + bbox.height);
  }
  if (y0 >= bbox.top && y0 <= bbox.top + bbox.height) {
    ctx.moveTo(bbox.left, y0);
    ctx.lineTo(bbox.left + bbox.width, y0);
  }
  ctx.stroke();
  ctx.restore();
}

// The zeros of f, f′ and f″ on the plot, each a mark of its own shape: a
// circle for a zero of f, a square for an extremum, a diamond for an
// inflection; and the point a with its tangent.
function drawMarks(u) {
  const {ctx, bbox} = u;
  const result = state.result;
  if (result === null) {
    return;
  }
  const size = 4 * devicePixelRatio;
  const inside = (px, py) => px >= bbox.left && px <= bbox.left + bbox.width &&
                             py >= bbox.top && py <= bbox.top + bbox.height;
  ctx.save();
  ctx.lineWidth = Math.max(1, devicePixelRatio);
  for (const zero of result.zeros || []) {
    const px = u.valToPos(zero.x, 'x', true);
    const py = u.valToPos(zero.y, 'y', true);
    if (!inside(px, py)) {
      continue;
    }
    ctx.strokeStyle = colors.axis;
    ctx.fillStyle = zero.kind === 'zero' ? colors.function : colors.derivative;
    ctx.beginPath();
    if (zero.kind === 'zero') {
      ctx.arc(px, py, size, 0, 2 * Math.PI);
    } else if (zero.kind === 'extremum') {
      ctx.rect(px - size, py - size, 2 * size, 2 * size);
    } else {
      ctx.moveTo(px, py - size * 1.3);
      ctx.lineTo(px + size * 1.3, py);
      ctx.lineTo(px, py + size * 1.3);
      ctx.lineTo(px - size * 1.3, py);
      ctx.closePath();
    }
    ctx.fill();
    ctx.stroke();
  }
  const at = pointValues(result);
  if (at !== null && at.f !== null) {
    const px = u.valToPos(at.a, 'x', true);
    const py = u.valToPos(at.f, 'y', true);
    if (inside(px, py)) {
      ctx.fillStyle = colors.tangent;
      ctx.beginPath();
      ctx.arc(px, py, size * 1.2, 0, 2 * Math.PI);
      ctx.fill();
    }
  }
  ctx.restore();
}

let yRange = [-1, 1];
const plotElement = $('plot');

function plotSize() {
  const width = Math.max(240, plotElement.clientWidth);
  return {width, height: Math.round(Math.max(220, Math.min(440, width * 0.62)))};
}

const plot = new uPlot({
  ...plotSize(),
  pxAlign: false,  // smooth curves, not lines snapped to whole pixels
  scales: {x: {time: false}, y: {range: () => state.userY ?? yRange}},
  series: [
    {label: 'x', value: (u, v) => formatNumber(v)},
    {label: 'f(x)', stroke: () => colors.function, width: 2, value: (u, v) => formatNumber(v)},
    {label: 'f′(x)', stroke: () => colors.derivative, width: 2, value: (u, v) => formatNumber(v)},
    {label: 'tangent', stroke: () => colors.tangent, width: 1.5, dash: [6, 4],
     value: (u, v) => formatNumber(v)},
  ],
  axes: [{label: 'x'}, {size: axisSize, label: 'y'}].map((axis) => ({
    ...axis,
    labelSize: 20,
    stroke: () => colors.axis,
    grid: {stroke: () => colors.grid, width: 1},
    ticks: {stroke: () => colors.grid, width: 1},
  })),
  // A drag selects; the page zooms to the selection itself (zoomToSelection).
  cursor: {drag: {x: true, y: true, uni: 30, setScale: false}, bind: {dblclick: () => () => null}},
  hooks: {
    drawAxes: [drawZeroLines],
    draw: [drawMarks, drawnNow],
    setSelect: [zoomToSelection],
    setScale: [(u, key) => {
      if (key === 'x') {
        zoomedTo(u.scales.x.min, u.scales.x.max);
      }
    }],
  },
}, [[], [], [], []], plotElement);

new ResizeObserver(() => plot.setSize(plotSize())).observe(plotElement);

// A change of colour scheme redraws the plot in the scheme's colours, and
// gives the legend's markers their new colours.
function applyColors() {
  readColors();
  plot.root.querySelectorAll('.u-legend .u-series').forEach((row, i) => {
    const marker = row.querySelector('.u-marker');
    if (marker && i > 0) {
      marker.style.borderColor = [null, colors.function, colors.derivative, colors.tangent][i];
    }
  });
  plot.redraw(false, true);
}
matchMedia('(prefers-color-scheme: dark)').addEventListener('change', applyColors);
applyColors();

function applyTheme(theme) {
  state.theme = theme;
  themeField.value = theme;
  if (theme === '') {
    delete document.documentElement.dataset.theme;
  } else {
    document.documentElement.dataset.theme = theme;
  }
  applyColors();
}

// A drag across the plot zooms to that part of x (uPlot sets the scale).
function zoomedTo(min, max) {
  const [from, to] = state.interval;
  if (!Number.isFinite(min) || !Number.isFinite(max) || !(min < max)) {
    return;
  }
  const tolerance = 1e-9 * (to - from);
  if (Math.abs(min - from) > tolerance || Math.abs(max - to) > tolerance) {
    changeInterval([min, max]);
  }
}

// The y range shown: the user's, else the fitted one.
function shownY() {
  return state.userY ?? yRange;
}

function setUserY(range) {
  const [low, high] = range;
  if (!Number.isFinite(low) || !Number.isFinite(high) || !(low < high) ||
      Math.abs(low) > kLargest || Math.abs(high) > kLargest) {
    return;
  }
  state.userY = [low, high];
  plot.setScale('y', {min: low, max: high});
  plot.redraw(false, true);
  writeState(false);
}

// A drag across the plot zooms into what it selected: x alone for a
// horizontal one, x and y for a box.
function zoomToSelection(u) {
  const {left, top, width, height} = u.select;
  if (width < 3) {
    return;
  }
  const x0 = u.posToVal(left, 'x');
  const x1 = u.posToVal(left + width, 'x');
  const box = height > 3 && height < u.over.clientHeight - 1;
  u.setSelect({left: 0, top: 0, width: 0, height: 0}, false);
  if (box) {
    setUserY([u.posToVal(top + height, 'y'), u.posToVal(top, 'y')]);
  }
  changeInterval([Math.min(x0, x1), Math.max(x0, x1)]);
}

// Zooms about the value `at` of an axis by `factor`.
function zoomedRange([low, high], at, factor) {
  return [at - (at - low) * factor, at + (high - at) * factor];
}

// The mouse wheel zooms about the point under the cursor: x, y with Shift,
// both with Ctrl (as a pinch on a touchpad comes).
plot.over.addEventListener('wheel', (event) => {
  event.preventDefault();
  const factor = event.deltaY > 0 ? 1.25 : 0.8;
  const atX = plot.posToVal(event.offsetX, 'x');
  const atY = plot.posToVal(event.offsetY, 'y');
  if (event.shiftKey || event.ctrlKey) {
    setUserY(zoomedRange(shownY(), atY, factor));
  }
  if (!event.shiftKey) {
    changeInterval(zoomedRange(state.interval, atX, factor));
  }
}, {passive: false});

// A pinch with two fingers zooms x by their horizontal distance and y by
// their vertical one.
let pinch = null;
plot.over.addEventListener('touchstart', (event) => {
  if (event.touches.length === 2) {
    const [p, q] = event.touches;
    pinch = {dx: Math.abs(p.clientX - q.clientX), dy: Math.abs(p.clientY - q.clientY),
             interval: [...state.interval], y: [...shownY()]};
  }
}, {passive: true});
plot.over.addEventListener('touchmove', (event) => {
  if (pinch === null || event.touches.length !== 2) {
    return;
  }
  event.preventDefault();
  const [p, q] = event.touches;
  const dx = Math.abs(p.clientX - q.clientX);
  const dy = Math.abs(p.clientY - q.clientY);
  const middle = (range) => (range[0] + range[1]) / 2;
  if (pinch.dx > 20 && dx > 0) {
    changeInterval(zoomedRange(pinch.interval, middle(pinch.interval), pinch.dx / dx));
  }
  if (pinch.dy > 20 && dy > 0) {
    setUserY(zoomedRange(pinch.y, middle(pinch.y), pinch.dy / dy));
  }
}, {passive: false});
plot.over.addEventListener('touchend', () => { pinch = null; });

// A double click goes back to [-5, 5] with the y range fitted.
plot.over.addEventListener('dblclick', () => resetView());

// A click, not a drag, sets the point a there.
let pressedAt = null;
plot.over.addEventListener('mousedown', (event) => { pressedAt = [event.clientX, event.clientY]; });
plot.over.addEventListener('click', (event) => {
  if (pressedAt === null ||
      Math.hypot(event.clientX - pressedAt[0], event.clientY - pressedAt[1]) > 3) {
    return;
  }
  const a = plot.posToVal(event.offsetX, 'x');
  if (Number.isFinite(a)) {
    setPoint(+a.toPrecision(6));
  }
});

function toPlotData(samples) {
  const gaps = (values) => Array.from(values, (v) => (Number.isFinite(v) ? v : null));
  const at = pointValues(samples);
  const tangent = Array.from(samples.x, (x) => (
    at !== null && at.f !== null && at.slope !== null ? at.f + at.slope * (x - at.a) : null));
  return [Array.from(samples.x), gaps(samples.f), gaps(samples.df), tangent];
}

// ---- requests and results

// A failed worker is replaced and the newest request sent again, up to
// kMostFailures failures in a row (engine.js); then the engine stops for
// good, typing starts nothing, and the status line says so until the page
// is reloaded.
const engine = new Engine(workerSource, {
  onResult: show,
  onFailure: (failedRequest, message, {stopped, failures, most}) => {
    state.failureShown = true;
    clearTimeout(busyTimer);
    if (stopped) {
      // Nothing more will be drawn: whoever waits for it waits no longer.
      const waiters = state.waiters;
      state.waiters = [];
      waiters.forEach((resolve) => resolve());
      setStatus(`The computation failed ${failures} times in a row (${message}) and is ` +
                'stopped; reload the page to start it again.', true);
    } else {
      setStatus(`The computation failed (${message}); a new one was started ` +
                `(failure ${failures} of ${most} in a row).`, true);
      request();
    }
  },
  onState: (engineState) => {
    document.body.dataset.engine = engineState;
    if (engineState === 'busy' && !state.failureShown) {
      setStatus('Computing…');
    }
  },
});

let busyTimer = 0;

function request() {
  if (engine.stopped) {
    return;
  }
  const fail = state.failNext > 0;
  state.failNext -= fail ? 1 : 0;
  state.requestId += 1;
  engine.request({
    id: state.requestId,
    seq: state.inputSeq,
    line: input.value,
    order: state.order,
    from: state.interval[0],
    to: state.interval[1],
    count: kPoints,
    point: state.point ?? NaN,
    working: state.working,
    fail,
  });
  clearTimeout(busyTimer);
  busyTimer = setTimeout(() => {
    if (state.shownId < state.requestId && !state.failureShown) {
      setStatus('Computing…');
    }
  }, kBusyAfterMs);
}

function show(result, requestSent) {
  state.shownId = result.id;
  const line = requestSent ? requestSent.line : null;
  const order = requestSent ? requestSent.order : state.order;
  state.result = {...result, line, order};
  if (state.shownId === state.requestId && !state.failureShown) {
    clearTimeout(busyTimer);
    setStatus('');
  }
  wrapAtTokens(derivativeOutput, shown(result.derivative));
  derivativeOutput.classList.toggle('error', isError(result.derivative));
  valueOutput.textContent = shown(result.value);
  valueOutput.classList.toggle('error', isError(result.value));
  showHelp(result, line);
  showFormulas(result, line, order);
  showPoint(result, order);
  showWorking(result);
  const data = toPlotData(result);
  yRange = plotRange(data[1], data[2]);
  showZeros(result);
  showSummary(result, data, order);
  state.drawn = {seq: requestSent ? requestSent.seq : state.inputSeq, id: result.id,
                 computeMs: result.computeMs};
  plot.setData(data);
  // uPlot draws in a microtask queued before this one; should drawing fail,
  // the texts still count as updated.
  queueMicrotask(() => {
    if (state.drawn !== null) {
      console.error('the plot could not be drawn');
      drawnNow();
    }
  });
  scheduleAnnouncement();
}

// The hint under a refused line, and its mark under the characters it is
// about.
function showHelp(result, line) {
  const refused = isRefused(result.derivative);
  if (refused) {
    input.setAttribute('aria-invalid', 'true');
  } else {
    input.removeAttribute('aria-invalid');
  }
  const hint = refused ? result.hint : '';
  hintLine.hidden = hint === '';
  if (hint !== '') {
    const where = result.hintPosition >= 0 ? ` (at character ${result.hintPosition + 1})` : '';
    hintLine.textContent = `Hint: ${hint}${where}.`;
    if (result.fixPosition >= 0 && line === input.value) {
      const button = document.createElement('button');
      button.type = 'button';
      button.id = 'apply-fix';
      button.textContent = `Write ${result.fixText === '' ? 'it' : result.fixText}`;
      button.title = 'Apply the hint to the expression';
      button.addEventListener('click', () => {
        const text = input.value;
        const fixed = text.slice(0, result.fixPosition) + result.fixText +
                      text.slice(result.fixPosition + result.fixLength);
        setLine(fixed, true);
        input.focus();
        const caret = result.fixPosition + result.fixText.length;
        input.setSelectionRange(caret, caret);
      });
      hintLine.append(' ', button);
    }
  }
  state.mark = refused && result.hintPosition >= 0 && line === input.value
      ? {position: result.hintPosition, length: result.hintLength} : null;
  placeMark();
}

// The mark sits under the characters of the hint, or is a caret where the
// text ends too early, as far into the field as the text is scrolled.
let characterWidth = 0;
function placeMark() {
  if (state.mark === null) {
    mark.hidden = true;
    delete mark.dataset.position;
    return;
  }
  const style = getComputedStyle(input);
  if (characterWidth === 0) {
    const context = document.createElement('canvas').getContext('2d');
    context.font = style.font;
    characterWidth = context.measureText('x'.repeat(20)).width / 20;
  }
  const {position, length} = state.mark;
  const left = input.offsetLeft + parseFloat(style.paddingLeft) +
               parseFloat(style.borderLeftWidth) + position * characterWidth - input.scrollLeft;
  mark.hidden = false;
  mark.dataset.position = String(position);
  mark.classList.toggle('caret', length === 0);
  mark.style.left = `${left}px`;
  mark.style.width = `${Math.max(1, length) * characterWidth}px`;
}
input.addEventListener('scroll', placeMark);
input.addEventListener('keyup', placeMark);

// KaTeX's rendering of `name` = `latex` into `element` (whose data-latex
// attribute then holds what it typeset); a failure is recorded (and logged)
// and the formula left out. The same formula again is not typeset anew.
function typeset(element, name, latex, line, which) {
  const source = latex === '' ? '' : name === '' ? latex : `${name} = ${latex}`;
  if (element.dataset.latex === source) {
    return;
  }
  element.dataset.latex = source;
  element.replaceChildren();
  element.classList.remove('too-long');
  if (latex === '') {
    return;
  }
  if (latex.length > kMostTypesetLength) {
    element.classList.add('too-long');
    element.textContent = 'Too long to typeset; the text shows it whole.';
    return;
  }
  try {
    // HTML alone: the texts above are what a screen reader reads.
    katex.render(source, element, {throwOnError: true, output: 'html'});
  } catch (error) {
    state.typesetErrors.push({line, which, latex, message: String(error.message)});
    console.error(`KaTeX cannot typeset ${JSON.stringify(latex)}: ${error.message}`);
    element.replaceChildren();
    element.dataset.latex = '';
  }
}

function showFormulas(result, line, order) {
  const prime = kPrimes[order];
  typeset(typesetFunction, 'f(x)', result.functionLatex, line, 'function');
  typeset(typesetDerivative, `f${"'".repeat(order)}(x)`, result.derivativeLatex, line,
          'derivative');
  // The derivative of the chosen order in its tidy form (tidy.h), the
  // library's own text a click away: symdiff's for f′, the library's text
  // of the tree for a higher one.
  higher.hidden = !result.hasFunction;
  if (!higher.hidden) {
    $('higher-name').textContent = `f${prime}(x):`;
    const plain = order === 1 && result.hasDerivative ? derivativeToCopy() : result.derivativeText;
    const tidy = result.hasDerivative ? result.derivativeTidy : '';
    const showTidy = tidy !== '' && !state.plainText;
    higherText.dataset.plain = plain;
    higherText.dataset.tidy = tidy;
    wrapAtTokens(higherText, showTidy ? tidy : plain);
    higherText.classList.toggle('error', !result.hasDerivative);
    const toggle = $('higher-toggle');
    toggle.hidden = tidy === '';
    toggle.textContent = showTidy ? 'The library\'s text' : 'The tidy text';
    toggle.setAttribute('aria-pressed', String(state.plainText));
  }
  $('copy-derivative').disabled = derivativeToCopy() === null;
  const label = `f${prime}(x)`;
  if (plot.series[2].label !== label) {
    plot.series[2].label = label;
    const legendLabel = plot.root.querySelectorAll('.u-legend .u-series .u-label')[2];
    if (legendLabel) {
      legendLabel.textContent = label;
    }
  }
}

// ---- the point a

// The values at the point from a result: a, f(a) and f′(a) (null where
// there is none), or null without a point.
function pointValues(result) {
  if (!result || result.point === null || result.point === undefined || !result.values) {
    return null;
  }
  const valueOf = (entry) => (entry && entry.value !== undefined ? entry.value : null);
  return {a: result.point, f: valueOf(result.values[0]), slope: valueOf(result.values[1])};
}

// A value as the page shows it: six decimals, as `test` writes its value,
// trailing zeros cut; very large or small ones with an exponent.
function formatValue(v) {
  if (!Number.isFinite(v)) {
    return String(v);
  }
  if (v !== 0 && (Math.abs(v) >= 1e15 || Math.abs(v) < 1e-6)) {
    return v.toExponential(6);
  }
  const text = v.toFixed(6).replace(/0+$/, '').replace(/\.$/, '');
  return text === '-0' ? '0' : text;
}

// The tangent at a as text and as LaTeX: y = f(a) + f′(a)(x − a).
function tangentOf({a, f, slope}) {
  const signed = (v, latex) => {
    const sign = v < 0 ? '-' : '+';
    return latex ? ` ${sign} ${formatValue(Math.abs(v))}` : ` ${sign} ${formatValue(Math.abs(v))}`;
  };
  const shift = a === 0 ? 'x' : `x${signed(-a)}`;
  return {
    text: `y = ${formatValue(f)}${signed(slope)}*(${shift})`,
    latex: `y = ${formatValue(f)}${signed(slope, true)}\\,\\left(${shift}\\right)`,
  };
}

const pointField = $('point');
const pointList = $('point-values');
const atPoint = $('at-point');
const typesetTangent = $('typeset-tangent');

function showPoint(result, order) {
  const at = pointValues(result);
  atPoint.hidden = at === null;
  state.tangent = null;
  if (at === null) {
    pointList.replaceChildren();
    typeset(typesetTangent, '', '', null, 'tangent');
    return;
  }
  const items = result.values.slice(0, order + 1).map((entry, n) => {
    const item = document.createElement('li');
    const name = `f${kPrimes[n]}(${formatValue(at.a)})`;
    if (entry === null) {
      item.textContent = `${name} cannot be found.`;
      item.classList.add('error');
    } else if (entry.fault !== undefined) {
      item.textContent = `${name} cannot be computed: ${entry.fault}`;
      item.classList.add('error');
    } else {
      item.textContent = `${name} = ${entry.value === null ? 'not a finite number'
                                                              : formatValue(entry.value)}`;
    }
    item.dataset.order = String(n);
    return item;
  });
  pointList.replaceChildren(...items);
  if (at.f !== null && at.slope !== null) {
    state.tangent = tangentOf(at);
    typeset(typesetTangent, '', state.tangent.latex, null, 'tangent');
    $('tangent-text').textContent = `Tangent at a = ${formatValue(at.a)}: ${state.tangent.text}`;
  } else {
    typeset(typesetTangent, '', '', null, 'tangent');
    $('tangent-text').textContent = 'No tangent at a: f or f′ has no value there.';
  }
}

function setPoint(a) {
  state.point = a;
  pointField.value = a === null ? '' : String(a);
  writeState(false);
  request();
}
pointField.addEventListener('change', () => {
  const text = pointField.value.trim();
  const a = Number(text);
  if (text === '') {
    setPoint(null);
  } else if (Number.isFinite(a) && Math.abs(a) <= kLargest) {
    setPoint(a);
  }
});
$('point-form').addEventListener('submit', (event) => {
  event.preventDefault();
  pointField.dispatchEvent(new Event('change'));
});
$('clear-point').addEventListener('click', () => setPoint(null));

// ---- the working

const workingPanel = $('working');
const stepList = $('steps');
const moreSteps = $('more-steps');
const workingNote = $('working-note');

workingPanel.addEventListener('toggle', () => {
  state.working = workingPanel.open;
  if (state.working && (state.result === null || state.result.steps === null)) {
    request();
  } else if (state.result !== null) {
    showWorking(state.result);
  }
});
moreSteps.addEventListener('click', () => {
  state.allSteps = true;
  showWorking(state.result);
});

// One step as a list entry that folds out: the rule and its part in the
// summary, the whole expression before and after inside, typeset when it
// is first opened.
function stepItem(step, index) {
  const item = document.createElement('li');
  const details = document.createElement('details');
  details.className = 'step';
  const summary = document.createElement('summary');
  const rule = document.createElement('span');
  rule.className = 'rule';
  rule.textContent = step.rule;
  const part = document.createElement('span');
  part.className = 'part';
  typesetInline(part, step.partLatex, step.part);
  summary.append(rule, ' ', step.rule === 'simplification' ? 'of ' : 'on ', part);
  const body = document.createElement('div');
  body.className = 'step-body';
  details.append(summary, body);
  details.addEventListener('toggle', () => {
    if (details.open && body.childElementCount === 0) {
      for (const [label, text, latex] of [['before', step.before, step.beforeLatex],
                                          ['after', step.after, step.afterLatex]]) {
        const row = document.createElement('div');
        row.className = 'step-' + label;
        const name = document.createElement('span');
        name.className = 'name';
        name.textContent = `${label}: `;
        const formula = document.createElement('span');
        typesetInline(formula, latex, text);
        const plain = document.createElement('code');
        plain.className = 'step-text';
        plain.textContent = text;
        row.append(name, formula, plain);
        body.append(row);
      }
    }
  });
  item.dataset.step = String(index);
  item.append(details);
  return item;
}

// Typesets LaTeX into `element`, or writes the text where KaTeX cannot or
// the formula is too long.
function typesetInline(element, latex, text) {
  if (latex.length <= kMostTypesetLength) {
    try {
      katex.render(latex, element, {throwOnError: true, output: 'html'});
      element.setAttribute('aria-label', text);
      return;
    } catch (error) {
      state.typesetErrors.push({line: input.value, which: 'step', latex,
                                message: String(error.message)});
    }
  }
  element.textContent = text;
}

function showWorking(result) {
  if (!state.working || result === null) {
    return;
  }
  const working = result.steps;
  stepList.replaceChildren();
  moreSteps.hidden = true;
  if (working === null || working === undefined) {
    workingNote.textContent = 'Working it out…';
    return;
  }
  if (working.error !== undefined) {
    workingNote.textContent = `No working: ${working.error}`;
    return;
  }
  const steps = working.steps;
  const shown = state.allSteps ? steps : steps.filter((step) => step.depth < kShownDepth);
  const groups = groupSteps(shown);
  const entries = state.allSteps ? groups : groups.slice(0, kShownEntries);
  for (const group of entries) {
    if (group.steps.length === 1) {
      stepList.append(stepItem(group.steps[0], group.first));
      continue;
    }
    // A rule applied several times in a row: one entry that folds out.
    const item = document.createElement('li');
    const details = document.createElement('details');
    details.className = 'step-group';
    const summary = document.createElement('summary');
    summary.textContent = `${group.rule}, ${group.steps.length} times`;
    const inner = document.createElement('ol');
    group.steps.forEach((step, k) => inner.append(stepItem(step, group.first + k)));
    details.append(summary, inner);
    item.append(details);
    stepList.append(item);
  }
  const hidden = steps.length - shown.length;
  moreSteps.hidden = state.allSteps || (hidden === 0 && entries.length === groups.length);
  workingNote.textContent =
      `${steps.length} steps, from d/dx(f) to symdiff's derivative` +
      (working.complete ? '' : ' (the later ones are left out: the working is too long)') +
      (moreSteps.hidden ? '.' : `; ${hidden} deeper steps are hidden.`);
}

// ---- copying

// The derivative's text that the copy button takes: symdiff's derivative
// without its "<Derivative> " label, or the higher derivative's text.
function derivativeToCopy() {
  const result = state.result;
  if (result === null || !result.hasDerivative) {
    return null;
  }
  if (state.result.order === 1) {
    const report = shown(result.derivative);
    return report.startsWith('<Derivative> ') ? report.slice('<Derivative> '.length) : null;
  }
  return result.derivativeText;
}

// The zeros of f, f′ and f″ on the interval shown, listed under the plot;
// and said in the plot's text alternative.
const kZeroNames = {zero: 'zero of f', extremum: 'extremum (f′ = 0)',
                    inflection: 'inflection (f″ = 0)'};
const kMostListedZeros = 30;
function zeroText(zero) {
  return `${kZeroNames[zero.kind]} at x = ${formatValue(zero.x)}, f(x) = ${formatValue(zero.y)}`;
}
function showZeros(result) {
  const zeros = result.zeros || [];
  const list = $('zeros-list');
  const items = zeros.slice(0, kMostListedZeros).map((zero) => {
    const item = document.createElement('li');
    item.dataset.kind = zero.kind;
    item.textContent = zeroText(zero);
    return item;
  });
  if (zeros.length > kMostListedZeros) {
    const item = document.createElement('li');
    item.textContent = `and ${zeros.length - kMostListedZeros} more; zoom in to see them`;
    items.push(item);
  }
  if (items.length === 0) {
    const item = document.createElement('li');
    item.textContent = result.hasFunction ? 'None on the interval shown.' : 'None: no expression.';
    items.push(item);
  }
  list.replaceChildren(...items);
}

// The plot's text alternative: the interval and where the curves have no
// value, as its accessible name and under it.
function showSummary(result, data, order) {
  const [from, to] = state.interval;
  const name = `f${kPrimes[order]}`;
  const interval = `[${formatNumber(from)}, ${formatNumber(to)}]`;
  let text;
  if (!result.hasFunction) {
    text = `Nothing is plotted over ${interval}: the line is not an expression.`;
  } else {
    text = `f and ${name} over ${interval}. ` +
           missingSummary('f', data[0], data[1], formatNumber) + ' ' +
           (result.hasDerivative ? missingSummary(name, data[0], data[2], formatNumber)
                                 : `${name} cannot be found.`);
  }
  const zeros = result.zeros || [];
  if (zeros.length > 0) {
    const listed = zeros.slice(0, 10).map(zeroText).join('; ');
    text += ` Marked: ${listed}${zeros.length > 10 ? `; and ${zeros.length - 10} more` : ''}.`;
  }
  plotSummary.textContent = text;
  plotElement.setAttribute('aria-label', `Plot of ${text}`);
}

// The live region says what the line gave once typing pauses, not at
// every key.
let announceTimer = 0;
function scheduleAnnouncement() {
  clearTimeout(announceTimer);
  announceTimer = setTimeout(() => {
    const result = state.result;
    if (result === null || state.shownId !== state.requestId) {
      return;
    }
    const parts = [shown(result.derivative), `value at 0: ${shown(result.value)}`];
    if (!hintLine.hidden) {
      parts.push(hintLine.textContent);
    }
    const text = parts.join('. ');
    announcement.textContent = text.length > 400 ? text.slice(0, 400) + '…' : text;
  }, kAnnounceAfterMs);
}

// The draw hook: the update that a result started is on the canvas now.
function drawnNow() {
  if (state.drawn === null) {
    return;
  }
  const now = performance.now();
  const {seq, id, computeMs} = state.drawn;
  state.drawn = null;
  if (state.firstResultMs === null) {
    state.firstResultMs = now;
  }
  const done = state.unresolved.filter((k) => k.seq <= seq);
  state.unresolved = state.unresolved.filter((k) => k.seq > seq);
  for (const keystroke of done) {
    keystroke.drawnMs = now - keystroke.start;
    keystroke.computeMs = computeMs;
  }
  requestAnimationFrame(() => {
    const frame = performance.now();
    for (const keystroke of done) {
      keystroke.frameMs = frame - keystroke.start;
    }
  });
  if (id === state.requestId && !engine.busy()) {
    const waiters = state.waiters;
    state.waiters = [];
    waiters.forEach((resolve) => resolve());
  }
}

// ---- the controls

input.addEventListener('input', (event) => {
  state.inputSeq += 1;
  if (state.failureShown && !engine.stopped) {
    state.failureShown = false;
    setStatus('');
  }
  const keystroke = {seq: state.inputSeq, start: event.timeStamp, line: input.value,
                     drawnMs: null, frameMs: null, computeMs: null};
  if (state.keystrokes.length >= kMostKeystrokes) {
    state.keystrokes.splice(0, kMostKeystrokes / 2);
  }
  state.keystrokes.push(keystroke);
  state.unresolved.push(keystroke);
  // The first key after a function was entered starts a history entry;
  // the ones after it change that entry, until the function is entered
  // (Enter, or leaving the field).
  writeState(!state.editing);
  state.editing = true;
  request();
});
input.addEventListener('change', () => { state.editing = false; });

// Puts `line` into the field as if typed, and enters it.
function setLine(line, entered) {
  input.value = line;
  input.dispatchEvent(new Event('input'));
  if (entered) {
    state.editing = false;
  }
}

// ---- the address

function writeState(push) {
  writeFragment({line: input.value, order: state.order, interval: state.interval,
                 defaultInterval: kDefaultInterval, point: state.point, theme: state.theme},
                push);
}

// Applies the state of the address: a link opened, Back or Forward.
function applyFragment() {
  const read = readFragment(location.hash, kDefaultLine);
  input.value = read.line;
  state.order = read.order;
  for (const radio of document.querySelectorAll('#order input')) {
    radio.checked = Number(radio.value) === read.order;
  }
  state.point = read.point;
  pointField.value = read.point === null ? '' : String(read.point);
  applyTheme(read.theme);
  state.editing = false;
  state.userY = null;
  const interval = read.interval !== null && isInterval(...read.interval) ? read.interval
                                                                           : kDefaultInterval;
  changeInterval(interval, {write: false});
}
addEventListener('hashchange', applyFragment);
addEventListener('popstate', applyFragment);

for (const radio of document.querySelectorAll('#order input')) {
  radio.addEventListener('change', () => {
    if (radio.checked) {
      state.order = Number(radio.value);
      writeState(false);
      request();
    }
  });
}

// Copies `text` to the clipboard, and says so on the button for a moment.
async function copy(button, text) {
  if (text === null) {
    return;
  }
  let done = false;
  try {
    await navigator.clipboard.writeText(text);
    done = true;
  } catch {
    // No clipboard access (an older browser, or none granted): the old way.
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.className = 'visually-hidden';
    document.body.append(area);
    area.select();
    done = document.execCommand('copy');
    area.remove();
    button.focus();
  }
  const label = button.dataset.label ?? button.textContent;
  button.dataset.label = label;
  button.textContent = done ? 'Copied' : 'Cannot copy';
  setTimeout(() => { button.textContent = label; }, 1500);
}
$('higher-toggle').addEventListener('click', () => {
  state.plainText = !state.plainText;
  if (state.result !== null) {
    showFormulas(state.result, state.result.line, state.result.order);
  }
});
$('copy-derivative').addEventListener('click', (event) => copy(event.currentTarget, derivativeToCopy()));

// A formula's LaTeX, or with Shift its text: f as typed after the last =,
// the derivative as symdiff prints it, the tangent.
function formulaToCopy(which, plain) {
  const result = state.result;
  if (result === null) {
    return null;
  }
  if (which === 'tangent') {
    return state.tangent === null ? null : plain ? state.tangent.text : state.tangent.latex;
  }
  if (which === 'function') {
    if (!result.hasFunction) {
      return null;
    }
    const line = result.line ?? input.value;
    return plain ? line.slice(line.lastIndexOf('=') + 1).trim() : result.functionLatex;
  }
  return plain ? derivativeToCopy() : (result.hasDerivative ? result.derivativeLatex : null);
}
for (const button of document.querySelectorAll('.copy-formula')) {
  button.addEventListener('click', (event) => {
    copy(button, formulaToCopy(button.dataset.formula, event.shiftKey));
  });
}
$('copy-link').addEventListener('click', (event) => copy(event.currentTarget, location.href));

// Whether [from, to] is an interval that the plot can show.
function isInterval(from, to) {
  return Number.isFinite(from) && Number.isFinite(to) && from < to &&
         Math.abs(from) <= kLargest && Math.abs(to) <= kLargest &&
         to - from > 1e-9 * Math.max(1, Math.abs(from), Math.abs(to));
}

function changeInterval([from, to], {write = true} = {}) {
  if (!isInterval(from, to)) {
    return;
  }
  state.interval = [from, to];
  fromField.value = String(+from.toPrecision(6));
  toField.value = String(+to.toPrecision(6));
  fromField.removeAttribute('aria-invalid');
  toField.removeAttribute('aria-invalid');
  if (write) {
    writeState(false);
  }
  request();
}

function resetView() {
  state.userY = null;
  changeInterval(kDefaultInterval);
}

function intervalFromFields() {
  const from = Number(fromField.value);
  const to = Number(toField.value);
  const valid = fromField.value.trim() !== '' && toField.value.trim() !== '' &&
                isInterval(from, to);
  fromField.toggleAttribute('aria-invalid', !valid);
  toField.toggleAttribute('aria-invalid', !valid);
  if (valid) {
    state.interval = [from, to];
    writeState(false);
    request();
  }
}
fromField.addEventListener('change', intervalFromFields);
toField.addEventListener('change', intervalFromFields);
$('interval').addEventListener('submit', (event) => {
  event.preventDefault();
  intervalFromFields();
});

function zoom(factor) {
  const [from, to] = state.interval;
  const middle = (from + to) / 2;
  changeInterval([middle - (middle - from) * factor, middle + (to - middle) * factor]);
}
function pan(share) {
  const [from, to] = state.interval;
  const step = (to - from) * share;
  changeInterval([from + step, to + step]);
}
$('zoom-in').addEventListener('click', () => zoom(0.5));
$('zoom-out').addEventListener('click', () => zoom(2));
$('pan-left').addEventListener('click', () => pan(-0.25));
$('pan-right').addEventListener('click', () => pan(0.25));
$('reset').addEventListener('click', resetView);
function panY(share) {
  const [low, high] = shownY();
  const step = (high - low) * share;
  setUserY([low + step, high + step]);
}
$('pan-up').addEventListener('click', () => panY(0.25));
$('pan-down').addEventListener('click', () => panY(-0.25));
const themeField = $('theme');
themeField.addEventListener('change', () => {
  applyTheme(themeField.value);
  writeState(false);
});

const examples = $('examples');
for (const line of EXAMPLES) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = line;
  button.addEventListener('click', () => {
    setLine(line, true);
    input.focus();
  });
  examples.append(button);
}

// The state from the address (#...), else the default line.
applyFragment();
input.focus();

// For the browser test and the curious: the page's state and timings.
window.symdiffPage = {
  state,
  plot,
  engine,
  // A click on the plot at `share` of its width, halfway up.
  clickPlotAt(share) {
    const rect = plot.over.getBoundingClientRect();
    const at = {clientX: rect.left + share * rect.width, clientY: rect.top + rect.height / 2,
                bubbles: true};
    plot.over.dispatchEvent(new MouseEvent('mousedown', at));
    plot.over.dispatchEvent(new MouseEvent('mouseup', at));
    plot.over.dispatchEvent(new MouseEvent('click', at));
  },
  // The wheel turned over the middle of the plot.
  wheelPlot(options) {
    const rect = plot.over.getBoundingClientRect();
    plot.over.dispatchEvent(new WheelEvent('wheel', {
      clientX: rect.left + rect.width / 2, clientY: rect.top + rect.height / 2,
      bubbles: true, cancelable: true, ...options}));
  },
  // Makes the worker fail on the next `times` requests, from a request sent
  // now (the test of the restart rule).
  failWorker(times = 1) {
    state.failNext = times;
    request();
  },
  // Resolves once the newest request's result is drawn and nothing waits.
  settled() {
    if (engine.stopped ||
        (state.shownId === state.requestId && state.drawn === null && !engine.busy())) {
      return Promise.resolve();
    }
    return new Promise((resolve) => state.waiters.push(resolve));
  },
};
