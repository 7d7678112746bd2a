// The page's address and the grouping of the working's steps (src/state.js),
// under node: a table of fragments and what the page reads from them, the
// round trip of every state the page writes, and the groups of a list of
// steps.
//   node web/test/state.mjs
import assert from 'node:assert/strict';

import {fragmentOf, groupSteps, readFragment} from '../src/state.js';

const kDefault = 'y = sin(x)^2';
const base = {line: kDefault, order: 1, interval: null, point: null, theme: ''};

const reads = [
  ['', {}],
  ['#', {}],
  // The older form: the line alone, encoded.
  ['#x%5E3', {line: 'x^3'}],
  ['#y%20%3D%202*x', {line: 'y = 2*x'}],
  ['#%E0%A4%A', {}],  // not an encoded text: the default stays
  ['#f=x%5E2*sin(x)&a=1', {line: 'x^2*sin(x)', point: 1}],
  ['#f=x&n=3&from=-1&to=2.5&a=-0.25&theme=dark',
   {line: 'x', order: 3, interval: [-1, 2.5], point: -0.25, theme: 'dark'}],
  ['#f=y%20%3D%20ln(x)%2B1', {line: 'y = ln(x)+1'}],
  ['#f=x+%2B+1', {line: 'x + 1'}],
  // Out of range or malformed fields are left at their defaults.
  ['#f=x&n=4&from=3&to=1&a=&theme=blue', {line: 'x'}],
  ['#f=x&n=two&from=a&to=1&a=inf', {line: 'x'}],
  ['#f=&n=2', {line: '', order: 2}],
];
for (const [hash, expected] of reads) {
  assert.deepEqual(readFragment(hash, kDefault), {...base, ...expected}, hash);
}

// Every state the page writes reads back as itself, with the default
// interval left out of the address.
const kInterval = [-5, 5];
const states = [
  {line: 'x^2*sin(x)', order: 1, interval: kInterval, point: null, theme: ''},
  {line: 'y = 2*x + 1 & more = 3', order: 2, interval: [0, 10], point: 1e-7, theme: 'light'},
  {line: '#f=x?a=1', order: 3, interval: [-1e300, 1e300], point: -2.5, theme: 'dark'},
  {line: 'ln(x)\u00d7x', order: 1, interval: kInterval, point: 0, theme: ''},
];
for (const state of states) {
  const hash = fragmentOf({...state, defaultInterval: kInterval});
  assert.ok(!hash.includes('+'), `spaces as %20: ${hash}`);
  const read = readFragment(hash, kDefault);
  assert.deepEqual(read, {...state, interval: state.interval === kInterval ? null : state.interval},
                   hash);
}

// A rule applied several times in a row is one group, with the index of its
// first step.
const rules = ['product', 'sine', 'sine', 'sine', 'simplification', 'simplification', 'sum'];
const groups = groupSteps(rules.map((rule) => ({rule})));
assert.deepEqual(groups.map((g) => [g.rule, g.steps.length, g.first]),
                 [['product', 1, 0], ['sine', 3, 1], ['simplification', 2, 4], ['sum', 1, 6]]);
assert.deepEqual(groupSteps([]), []);

console.log(`the address: ${reads.length} fragments read, ${states.length} states round trip; ` +
            'the working\'s groups');
