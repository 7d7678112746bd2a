// The module's entry points (web/bindings.cpp) wrapped for JavaScript: an
// expression text goes in as UTF-8 bytes, the programs' reports come out as
// bytes or text, and the plot's samples as Float64Arrays. Used by the page's
// worker and by the node comparison, so both go through the same code.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class SymdiffCore {
  // `module` is what the module factory (createSymdiffModule) resolved to.
  constructor(module) {
    this.module = module;
  }

  // Calls `use` with a pointer to `line` (a string, or the bytes of one) as a
  // NUL-terminated text in the module's memory. A NUL inside the text ends it
  // there, as it ends a program's argument.
  withText(line, use) {
    const bytes = typeof line === 'string' ? encoder.encode(line) : line;
    const pointer = this.module._malloc(bytes.length + 1);
    if (pointer === 0) {
      throw new Error('out of memory');
    }
    try {
      this.module.HEAPU8.set(bytes, pointer);
      this.module.HEAPU8[pointer + bytes.length] = 0;
      return use(pointer);
    } finally {
      this.module._free(pointer);
    }
  }

  // The bytes that `symdiff` (which = 'derivative') or `test` (which =
  // 'value') writes for `line` as its argument.
  reportBytes(line, which) {
    const entry = which === 'derivative' ? this.module._symdiff_report_derivative
                                         : this.module._symdiff_report_value;
    return this.withText(line, (pointer) => {
      const report = entry(pointer);
      const length = this.module._symdiff_report_length();
      // A copy: the module's memory may move when it grows.
      return this.module.HEAPU8.slice(report, report + length);
    });
  }

  // Both reports as text.
  reports(line) {
    return {
      derivative: decoder.decode(this.reportBytes(line, 'derivative')),
      value: decoder.decode(this.reportBytes(line, 'value')),
    };
  }

  // Builds the trees of `line` for sampling; returns whether the expression
  // and its derivative could be built.
  plot(line) {
    const built = this.withText(line, (pointer) => this.module._symdiff_plot(pointer));
    return {hasFunction: (built & 1) !== 0, hasDerivative: (built & 2) !== 0};
  }

  // The expression and its derivative from the last plot() at `count` evenly
  // spaced points from `from` to `to`, NaN where either cannot be computed.
  sample(from, to, count) {
    const n = this.module._symdiff_sample(from, to, count);
    const copy = (pointer) =>
      new Float64Array(this.module.HEAPF64.buffer, pointer, n).slice();
    return {
      x: copy(this.module._symdiff_sample_x()),
      f: copy(this.module._symdiff_sample_function()),
      df: copy(this.module._symdiff_sample_derivative()),
    };
  }
}
