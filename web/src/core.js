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

  // The text that a text entry point returned at `pointer`.
  text(pointer) {
    const length = this.module._symdiff_text_length();
    return decoder.decode(this.module.HEAPU8.subarray(pointer, pointer + length));
  }

  // Builds the trees of `line` for sampling: the expression and its
  // derivative of order `order` (1 to 3). Returns whether both could be
  // built, the derivative's text as the library prints it, the LaTeX of
  // both, and the help for a line that the parser refuses: a hint, the
  // range of the line's characters it is about (position -1: the whole
  // text), and the rewrite it proposes.
  plot(line, order = 1) {
    const bytes = encoder.encode(line);
    const built = this.withText(bytes, (pointer) => this.module._symdiff_plot(pointer, order));
    const m = this.module;
    // The help's range in bytes, as characters of the line.
    const characters = (byteCount) => decoder.decode(bytes.subarray(0, byteCount)).length;
    const bytePosition = m._symdiff_hint_position();
    const byteEnd = bytePosition + m._symdiff_hint_length();
    const fixPosition = m._symdiff_fix_position();
    const fixEnd = fixPosition + m._symdiff_fix_length();
    return {
      hasFunction: (built & 1) !== 0,
      hasDerivative: (built & 2) !== 0,
      derivativeText: this.text(m._symdiff_derivative_text()),
      functionLatex: this.text(m._symdiff_latex(0)),
      derivativeLatex: this.text(m._symdiff_latex(1)),
      // The same two as the library writes them for people (tidy.h): sums
      // ordered, quotients as quotients; empty where there is no tree.
      functionTidy: this.text(m._symdiff_tidy(0)),
      derivativeTidy: this.text(m._symdiff_tidy(1)),
      hint: this.text(m._symdiff_hint()),
      hintPosition: bytePosition < 0 ? -1 : characters(bytePosition),
      hintLength: bytePosition < 0 ? 0 : characters(byteEnd) - characters(bytePosition),
      // The rewrite the hint proposes: fixText in place of fixLength
      // characters from fixPosition (-1: none).
      fixText: this.text(m._symdiff_fix()),
      fixPosition: fixPosition < 0 ? -1 : characters(fixPosition),
      fixLength: fixPosition < 0 ? 0 : characters(fixEnd) - characters(fixPosition),
    };
  }

  // The working of the first derivative of `line`: {steps: [{rule, part,
  // partLatex, before, after, beforeLatex, afterLatex, depth}], complete},
  // or {error} with the library's message.
  steps(line) {
    return JSON.parse(this.withText(line, (pointer) => this.text(this.module._symdiff_steps(pointer))));
  }

  // The values at `a` of the expression and its derivatives from the last
  // plot(), f first: {value} (null where it is not finite), {fault} with
  // the library's message, or null where the tree could not be built.
  point(a) {
    return JSON.parse(this.text(this.module._symdiff_point(a)));
  }

  // The zeros of f ('zero'), f′ ('extremum') and, from order 2 on, f″
  // ('inflection') between the samples of the last sample(): [{x, y, kind}],
  // y being f(x).
  zeros() {
    return JSON.parse(this.text(this.module._symdiff_zeros()));
  }

  // The table of foreign spellings that the hints know: {written, instead,
  // example, position}.
  spellings() {
    const m = this.module;
    return Array.from({length: m._symdiff_spelling_count()}, (_, i) => ({
      written: this.text(m._symdiff_spelling(i, 0)),
      instead: this.text(m._symdiff_spelling(i, 1)),
      example: this.text(m._symdiff_spelling(i, 2)),
      position: m._symdiff_spelling_position(i),
    }));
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
