// The page's worker: loads the module and answers each request with both
// programs' reports for the line and the samples of the plot. It runs apart
// from the page, so a line that takes long keeps nothing else waiting, and
// the page can stop it by ending the worker.
import createSymdiffModule from 'symdiff-module';
import {SymdiffCore} from './core.js';

let core = null;
// The line and order of the last request, with its reports, texts and trees.
let last = null;

const ready = createSymdiffModule().then((module) => {
  core = new SymdiffCore(module);
  self.postMessage({type: 'ready'});
});

self.onmessage = async (event) => {
  await ready;
  const {id, line, order, from, to, count, point, working, fail} = event.data;
  const started = performance.now();
  try {
    if (fail) {
      // The page's test of a failing worker.
      throw new Error('made to fail');
    }
    if (last === null || last.line !== line || last.order !== order) {
      const reports = last !== null && last.line === line ? last.reports : core.reports(line);
      last = null;
      last = {line, order, reports, built: core.plot(line, order)};
    }
    const {x, f, df} = core.sample(from, to, count);
    const zeros = core.zeros();
    const values = Number.isFinite(point) ? core.point(point) : null;
    if (working && last.steps === undefined) {
      last.steps = core.steps(line);
    }
    self.postMessage({
      type: 'result',
      id,
      ...last.reports,
      ...last.built,
      x, f, df, zeros,
      point: Number.isFinite(point) ? point : null,
      values,
      steps: working ? last.steps : null,
      computeMs: performance.now() - started,
    }, [x.buffer, f.buffer, df.buffer]);
  } catch (error) {
    // The module stopped (out of memory, or worse): its state is not to be
    // trusted any more, so the page starts a new worker.
    self.postMessage({type: 'failure', id, message: String(error && error.message || error)});
  }
};
