// The page's state in the address, and the grouping of the working's
// steps: plain functions, without the page's elements, so that node can
// test them as well as the browser.

const kOrders = [1, 2, 3];
const kThemes = ['', 'light', 'dark'];

// The address's fragment for the state: f (the line as typed), n (the
// order, when not 1), from and to (when not the default interval), a (the
// point, when there is one) and theme (when one is chosen).
export function fragmentOf({line, order, interval, defaultInterval, point, theme}) {
  const fields = new URLSearchParams();
  fields.set('f', line);
  if (order !== 1) {
    fields.set('n', String(order));
  }
  if (interval[0] !== defaultInterval[0] || interval[1] !== defaultInterval[1]) {
    fields.set('from', String(interval[0]));
    fields.set('to', String(interval[1]));
  }
  if (point !== null) {
    fields.set('a', String(point));
  }
  if (theme !== '') {
    fields.set('theme', theme);
  }
  // Spaces as %20, which every program that takes a link keeps.
  return '#' + fields.toString().replace(/\+/g, '%20');
}

// Puts the state into the address: a new history entry (`push`), or in
// place of the current one.
export function writeFragment(fields, push) {
  const hash = fragmentOf(fields);
  if (hash === location.hash) {
    return;
  }
  if (push) {
    history.pushState(null, '', hash);
  } else {
    history.replaceState(null, '', hash);
  }
}

// The state that the fragment `hash` holds, anything missing or out of
// range left at its default. A fragment of the older form, the line alone
// (#sin(x)), is read too.
export function readFragment(hash, defaultLine) {
  const state = {line: defaultLine, order: 1, interval: null, point: null, theme: ''};
  const text = hash.startsWith('#') ? hash.slice(1) : hash;
  if (text === '') {
    return state;
  }
  if (!text.startsWith('f=')) {
    try {
      state.line = decodeURIComponent(text);
    } catch {
      // Not an encoded text: the default stays.
    }
    return state;
  }
  const fields = new URLSearchParams(text);
  state.line = fields.get('f') ?? defaultLine;
  const order = Number(fields.get('n'));
  if (kOrders.includes(order)) {
    state.order = order;
  }
  const from = Number(fields.get('from'));
  const to = Number(fields.get('to'));
  if (fields.has('from') && fields.has('to') && Number.isFinite(from) && Number.isFinite(to) &&
      from < to) {
    state.interval = [from, to];
  }
  const point = Number(fields.get('a'));
  if (fields.has('a') && fields.get('a').trim() !== '' && Number.isFinite(point)) {
    state.point = point;
  }
  const theme = fields.get('theme') ?? '';
  if (kThemes.includes(theme)) {
    state.theme = theme;
  }
  return state;
}

// The steps as the working lists them: a rule applied several times in a
// row is one group; each group has its rule, its steps and the index of
// its first step.
export function groupSteps(steps) {
  const groups = [];
  steps.forEach((step, index) => {
    const last = groups[groups.length - 1];
    if (last !== undefined && last.rule === step.rule) {
      last.steps.push(step);
    } else {
      groups.push({rule: step.rule, steps: [step], first: index});
    }
  });
  return groups;
}
