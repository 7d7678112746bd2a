// The y range of the plot: all the values drawn, unless a few of them (near
// a pole, say) lie far beyond the rest, which then sets the range alone.

// Share of the values at either end that may be left out of the range.
const kTail = 0.05;
// How much wider than the bulk of the values the whole range may be.
const kMostSpread = 4;
const kPadding = 0.06;
// Values beyond this are left off the plot, so that the axis's span stays a
// number.
export const kLargest = 1e300;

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
  const clamp = (v) => Math.min(Math.max(v, -kLargest), kLargest);
  low = clamp(low);
  high = clamp(high);
  const size = Math.max(1, Math.abs(low), Math.abs(high));
  const span = high - low;
  if (!(span > 1e-9 * size)) {
    // One value, or values too close to tell apart on an axis.
    const middle = low / 2 + high / 2;
    const half = Math.max(1, 0.1 * Math.abs(middle));
    return [middle - half, middle + half];
  }
  return [low - kPadding * span, high + kPadding * span];
}
