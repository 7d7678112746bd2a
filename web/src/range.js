// The y range of the plot: all the values drawn, unless a few of them (near
// a pole, say) lie far beyond the rest, which then sets the range alone.

// Share of the values at either end that may be left out of the range.
const kTail = 0.02;
// How much wider than the bulk of the values the whole range may be.
const kMostSpread = 4;
const kPadding = 0.06;

export function plotRange(...series) {
  const values = [];
  for (const data of series) {
    for (const v of data) {
      if (v !== null && Number.isFinite(v)) {
        values.push(v);
      }
    }
  }
  if (values.length === 0) {
    return [-1, 1];
  }
  values.sort((a, b) => a - b);
  const at = (share) => values[Math.round(share * (values.length - 1))];
  let low = values[0];
  let high = values[values.length - 1];
  const bulkLow = at(kTail);
  const bulkHigh = at(1 - kTail);
  if (high - low > kMostSpread * (bulkHigh - bulkLow) && bulkHigh > bulkLow) {
    low = bulkLow;
    high = bulkHigh;
  }
  const span = high - low;
  if (!(span > 1e-12 * Math.max(1, Math.abs(low), Math.abs(high)))) {
    const middle = (low + high) / 2;
    return [middle - 1, middle + 1];
  }
  if (!Number.isFinite(span)) {
    return [low, high];
  }
  return [low - kPadding * span, high + kPadding * span];
}
