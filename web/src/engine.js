// The page's side of the worker: sends the newest request when the worker is
// free, drops the ones that a newer one made stale before they were sent, and
// starts a fresh worker when the one computing has taken long and a newer
// request waits, or when it failed (see fail() for the rule).

// A request running longer than this is given up for a newer one.
const kAbandonAfterMs = 400;
// Failures in a row after which no new worker is started.
const kMostFailures = 3;

export class Engine {
  // `source` is the worker's bundled script. The callbacks get the worker's
  // result messages, the request a failed worker was computing, and whether
  // the engine is starting, busy for long, or idle.
  constructor(source, {onResult, onFailure, onState}) {
    this.url = URL.createObjectURL(new Blob([source], {type: 'text/javascript'}));
    this.onResult = onResult;
    this.onFailure = onFailure;
    this.onState = onState;
    this.worker = null;
    this.ready = false;
    this.inflight = null;  // the request the worker computes, with its start
    this.pending = null;  // the newest request not sent yet
    this.timer = 0;
    this.failures = 0;  // failures since the last result
    this.stopped = false;  // after kMostFailures failures in a row: for good
    this.start();
  }

  start() {
    this.ready = false;
    this.onState('starting');
    this.worker = new Worker(this.url);
    this.worker.onmessage = (event) => this.receive(event.data);
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.fail(event.message || 'the worker stopped');
    };
  }

  restart() {
    this.worker.terminate();
    this.inflight = null;
    clearTimeout(this.timer);
    this.start();
  }

  // Replaces any request not sent yet; gives up the running one when it has
  // taken long.
  request(request) {
    if (this.stopped) {
      return;
    }
    this.pending = request;
    if (this.inflight && performance.now() - this.inflight.sentAt > kAbandonAfterMs) {
      this.restart();
      return;
    }
    this.pump();
  }

  pump() {
    if (!this.ready || this.inflight || !this.pending) {
      return;
    }
    this.inflight = {request: this.pending, sentAt: performance.now()};
    this.pending = null;
    this.worker.postMessage(this.inflight.request);
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.overdue(), kAbandonAfterMs);
  }

  overdue() {
    if (!this.inflight) {
      return;
    }
    if (this.pending) {
      this.restart();
    } else {
      this.onState('busy');
    }
  }

  receive(message) {
    if (message.type === 'ready') {
      this.ready = true;
      this.onState('idle');
      this.pump();
      return;
    }
    if (message.type === 'failure') {
      this.fail(message.message);
      return;
    }
    clearTimeout(this.timer);
    this.failures = 0;
    const request = this.inflight ? this.inflight.request : null;
    this.inflight = null;
    this.onState(this.pending ? 'working' : 'idle');
    this.onResult(message, request);
    this.pump();
  }

  // The one rule for a failed worker: it is replaced at once, and the page
  // sends its newest request again; after kMostFailures failures in a row
  // (even while loading) the engine stops for good: no worker is started
  // any more, and requests, typing included, are dropped. A result sets the
  // count back to 0.
  fail(message) {
    if (this.stopped) {
      return;
    }
    const request = this.inflight ? this.inflight.request : null;
    this.failures += 1;
    const stopped = this.failures >= kMostFailures;
    if (stopped) {
      this.stopped = true;
      this.worker.terminate();
      clearTimeout(this.timer);
      this.inflight = null;
      this.pending = null;
      this.onState('stopped');
    } else {
      this.restart();
    }
    this.onFailure(request, message, {stopped, failures: this.failures, most: kMostFailures});
  }

  // Whether a request waits or runs.
  busy() {
    return this.inflight !== null || this.pending !== null;
  }
}
