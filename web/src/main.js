// The page: an expression line, the reports of `symdiff` and `test` for it
// with help for a line the parser refuses, the expression and a derivative
// typeset, and the plot of both over an interval. All of it is computed by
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
  typesetErrors: [],  // {line, which, latex, message} where KaTeX failed
};

// The plot's colours, from the style sheet's custom properties, which the
// colour scheme sets.
const colors = {};
function readColors() {
  const style = getComputedStyle(document.documentElement);
  for (const name of ['function', 'derivative', 'axis', 'grid', 'zero']) {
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

let yRange = [-1, 1];
const plotElement = $('plot');

function plotSize() {
  const width = Math.max(240, plotElement.clientWidth);
  return {width, height: Math.round(Math.max(220, Math.min(440, width * 0.62)))};
}

const plot = new uPlot({
  ...plotSize(),
  pxAlign: false,  // smooth curves, not lines snapped to whole pixels
  scales: {x: {time: false}, y: {range: () => yRange}},
  series: [
    {label: 'x', value: (u, v) => formatNumber(v)},
    {label: 'f(x)', stroke: () => colors.function, width: 2, value: (u, v) => formatNumber(v)},
    {label: 'f′(x)', stroke: () => colors.derivative, width: 2, value: (u, v) => formatNumber(v)},
  ],
  axes: [{}, {size: axisSize}].map((axis) => ({
    ...axis,
    stroke: () => colors.axis,
    grid: {stroke: () => colors.grid, width: 1},
    ticks: {stroke: () => colors.grid, width: 1},
  })),
  cursor: {drag: {x: true, y: false, setScale: true}},
  hooks: {
    drawAxes: [drawZeroLines],
    draw: [drawnNow],
    setScale: [(u, key) => {
      if (key === 'x') {
        zoomedTo(u.scales.x.min, u.scales.x.max);
      }
    }],
  },
}, [[], [], []], plotElement);

new ResizeObserver(() => plot.setSize(plotSize())).observe(plotElement);

// A change of colour scheme redraws the plot in the scheme's colours, and
// gives the legend's markers their new colours.
function applyColors() {
  readColors();
  plot.root.querySelectorAll('.u-legend .u-series').forEach((row, i) => {
    const marker = row.querySelector('.u-marker');
    if (marker && i > 0) {
      marker.style.borderColor = i === 1 ? colors.function : colors.derivative;
    }
  });
  plot.redraw(false, true);
}
matchMedia('(prefers-color-scheme: dark)').addEventListener('change', applyColors);
applyColors();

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

// The mouse wheel zooms about the point under the cursor.
plot.over.addEventListener('wheel', (event) => {
  event.preventDefault();
  const [from, to] = state.interval;
  const at = plot.posToVal(event.offsetX, 'x');
  const factor = event.deltaY > 0 ? 1.25 : 0.8;
  changeInterval([at - (at - from) * factor, at + (to - at) * factor]);
}, {passive: false});

function toPlotData(samples) {
  const gaps = (values) => Array.from(values, (v) => (Number.isFinite(v) ? v : null));
  return [Array.from(samples.x), gaps(samples.f), gaps(samples.df)];
}

// ---- requests and results

const engine = new Engine(workerSource, {
  onResult: show,
  onFailure: (request, message) => {
    setStatus(`The computation stopped (${message}); a new one was started.`, true);
  },
  onState: (engineState) => {
    document.body.dataset.engine = engineState;
    if (engineState === 'busy') {
      setStatus('Computing…');
    } else if (engineState === 'stopped') {
      setStatus('The computation cannot be started in this browser.', true);
    }
  },
});

let busyTimer = 0;

function request() {
  state.requestId += 1;
  engine.request({
    id: state.requestId,
    seq: state.inputSeq,
    line: input.value,
    order: state.order,
    from: state.interval[0],
    to: state.interval[1],
    count: kPoints,
  });
  clearTimeout(busyTimer);
  busyTimer = setTimeout(() => {
    if (state.shownId < state.requestId) {
      setStatus('Computing…');
    }
  }, kBusyAfterMs);
}

function show(result, requestSent) {
  state.shownId = result.id;
  const line = requestSent ? requestSent.line : null;
  const order = requestSent ? requestSent.order : state.order;
  state.result = {...result, line, order};
  if (state.shownId === state.requestId) {
    clearTimeout(busyTimer);
    setStatus('');
  }
  wrapAtTokens(derivativeOutput, shown(result.derivative));
  derivativeOutput.classList.toggle('error', isError(result.derivative));
  valueOutput.textContent = shown(result.value);
  valueOutput.classList.toggle('error', isError(result.value));
  showHelp(result, line);
  showFormulas(result, line, order);
  const data = toPlotData(result);
  yRange = plotRange(data[1], data[2]);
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
  const source = latex === '' ? '' : `${name} = ${latex}`;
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
  // The first derivative's text is symdiff's report; a higher one's is the
  // library's text of its tree.
  higher.hidden = order === 1 || !result.hasFunction;
  if (!higher.hidden) {
    $('higher-name').textContent = `f${prime}(x):`;
    wrapAtTokens(higherText, result.derivativeText);
    higherText.classList.toggle('error', !result.hasDerivative);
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
  const keystroke = {seq: state.inputSeq, start: event.timeStamp, line: input.value,
                     drawnMs: null, frameMs: null, computeMs: null};
  if (state.keystrokes.length >= kMostKeystrokes) {
    state.keystrokes.splice(0, kMostKeystrokes / 2);
  }
  state.keystrokes.push(keystroke);
  state.unresolved.push(keystroke);
  history.replaceState(null, '', '#' + encodeURIComponent(input.value));
  request();
});

for (const radio of document.querySelectorAll('#order input')) {
  radio.addEventListener('change', () => {
    if (radio.checked) {
      state.order = Number(radio.value);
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
$('copy-derivative').addEventListener('click', (event) => copy(event.currentTarget, derivativeToCopy()));
$('copy-link').addEventListener('click', (event) => copy(event.currentTarget, location.href));

// Whether [from, to] is an interval that the plot can show.
function isInterval(from, to) {
  return Number.isFinite(from) && Number.isFinite(to) && from < to &&
         Math.abs(from) <= kLargest && Math.abs(to) <= kLargest &&
         to - from > 1e-9 * Math.max(1, Math.abs(from), Math.abs(to));
}

function changeInterval([from, to]) {
  if (!isInterval(from, to)) {
    return;
  }
  state.interval = [from, to];
  fromField.value = String(+from.toPrecision(6));
  toField.value = String(+to.toPrecision(6));
  fromField.removeAttribute('aria-invalid');
  toField.removeAttribute('aria-invalid');
  request();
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
$('reset').addEventListener('click', () => changeInterval(kDefaultInterval));

const examples = $('examples');
for (const line of EXAMPLES) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = line;
  button.addEventListener('click', () => {
    input.value = line;
    input.dispatchEvent(new Event('input'));
    input.focus();
  });
  examples.append(button);
}

// The line from the address (#...), else the default.
let initial = kDefaultLine;
if (location.hash.length > 1) {
  try {
    initial = decodeURIComponent(location.hash.slice(1));
  } catch {
    // Not an encoded text: the default stays.
  }
}
input.value = initial;
input.focus();
request();

// For the browser test and the curious: the page's state and timings.
window.symdiffPage = {
  state,
  plot,
  // Resolves once the newest request's result is drawn and nothing waits.
  settled() {
    if (state.shownId === state.requestId && state.drawn === null && !engine.busy()) {
      return Promise.resolve();
    }
    return new Promise((resolve) => state.waiters.push(resolve));
  },
};
