// Texts that the page writes from a result: a program's text with places
// to break a line between its tokens, and the words that say where a curve
// has no value.

// Characters after which a line may break: the operators. A name or a
// number is never broken (the style sheet breaks a token only when it alone
// is wider than the line).
const kBreakAfter = new Set(['+', '-', '*', '/', '^']);

// Fills `element` with `text`, with a <wbr> after each operator, so that a
// long formula wraps between tokens; the element's text stays `text`.
export function wrapAtTokens(element, text) {
  const parts = [];
  let start = 0;
  for (let i = 0; i < text.length; ++i) {
    if (kBreakAfter.has(text[i]) && i + 1 < text.length) {
      parts.push(text.slice(start, i + 1), document.createElement('wbr'));
      start = i + 1;
    }
  }
  parts.push(text.slice(start));
  element.replaceChildren(...parts);
}

// Runs of missing values listed one by one; more are counted.
const kMostRunsListed = 3;

// Where the curve called `name` has no value among the samples `values`
// (null where missing) at `xs`: "f has a value at every point plotted.",
// "f has no value over the whole interval.", or "f has no value on
// [-5, -4], at x = 0 and on [2, 3]." (with "and at N more places" beyond
// three). `format` writes a number.
export function missingSummary(name, xs, values, format) {
  const runs = [];
  for (let i = 0; i < values.length; ++i) {
    if (values[i] === null) {
      if (runs.length > 0 && runs[runs.length - 1].last === i - 1) {
        runs[runs.length - 1].last = i;
      } else {
        runs.push({first: i, last: i});
      }
    }
  }
  if (runs.length === 0) {
    return `${name} has a value at every point plotted.`;
  }
  if (runs.length === 1 && runs[0].first === 0 && runs[0].last === values.length - 1) {
    return `${name} has no value over the whole interval.`;
  }
  const places = runs.slice(0, kMostRunsListed).map(({first, last}) =>
    first === last ? `at x = ${format(xs[first])}`
                   : `on [${format(xs[first])}, ${format(xs[last])}]`);
  if (runs.length > kMostRunsListed) {
    places.push(`at ${runs.length - kMostRunsListed} more places`);
  }
  const listed = places.length === 1 ? places[0]
      : `${places.slice(0, -1).join(', ')} and ${places[places.length - 1]}`;
  return `${name} has no value ${listed}.`;
}
