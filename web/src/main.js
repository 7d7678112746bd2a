// The page: an expression line, the reports of `symdiff` and `test` for it,
// and the plot of the expression and its derivative over an interval. All of
// it is computed by the library in a worker (engine.js, worker.js).
import 'uplot/dist/uPlot.min.css';
import './style.css';
import uPlot from 'uplot';
import workerSource from 'symdiff-worker-source';
import {Engine} from './engine.js';
import {EXAMPLES} from './examples.js';
import {kLargest, plotRange} from './range.js';

const kDefaultLine = 'y = sin(x)^2';
const kDefaultInterval = [-5, 5];
const kPoints = 401;  // a point at 0 for intervals symmetric about it
const kBusyAfterMs = 150;  // "computing" shows after this long
const kMostKeystrokes = 100000;  // timings kept; the older half goes then
const kFunctionColor = '#1f5fbf';
const kDerivativeColor = '#d0451b';

const $ = (id) => document.getElementById(id);
const input = $('expression');
const derivativeOutput = $('derivative');
const valueOutput = $('value');
const statusLine = $('status');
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
};

// Text of a report as the program prints it, without its final line break.
function shown(report) {
  return report.endsWith('\n') ? report.slice(0, -1) : report;
}

function isError(report) {
  return !report.startsWith('<Derivative>') && !report.startsWith('=');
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
  ctx.strokeStyle = 'rgba(0, 0, 0, 0.35)';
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
    {label: 'f(x)', stroke: kFunctionColor, width: 2, value: (u, v) => formatNumber(v)},
    {label: 'f′(x)', stroke: kDerivativeColor, width: 2, value: (u, v) => formatNumber(v)},
  ],
  axes: [{}, {size: axisSize}],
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
    statusLine.textContent = `The computation stopped (${message}); a new one was started.`;
    statusLine.className = 'error';
  },
  onState: (engineState) => {
    document.body.dataset.engine = engineState;
    if (engineState === 'busy') {
      statusLine.textContent = 'Computing…';
      statusLine.className = '';
    } else if (engineState === 'stopped') {
      statusLine.textContent = 'The computation cannot be started in this browser.';
      statusLine.className = 'error';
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
    from: state.interval[0],
    to: state.interval[1],
    count: kPoints,
  });
  clearTimeout(busyTimer);
  busyTimer = setTimeout(() => {
    if (state.shownId < state.requestId) {
      statusLine.textContent = 'Computing…';
      statusLine.className = '';
    }
  }, kBusyAfterMs);
}

function show(result, requestSent) {
  state.shownId = result.id;
  state.result = {...result, line: requestSent ? requestSent.line : null};
  if (state.shownId === state.requestId) {
    clearTimeout(busyTimer);
    statusLine.textContent = '';
    statusLine.className = '';
  }
  derivativeOutput.textContent = shown(result.derivative);
  derivativeOutput.classList.toggle('error', isError(result.derivative));
  valueOutput.textContent = shown(result.value);
  valueOutput.classList.toggle('error', isError(result.value));
  const data = toPlotData(result);
  yRange = plotRange(data[1], data[2]);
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
