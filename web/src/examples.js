// The example lines of the manual page and docs/library.md, one click away.
export const EXAMPLES = [
  'x^3',
  'y = sin(x)^2',
  '-x^2',
  'x^x',
  '2x',
  'abs(x)',
  'cos(x)+2^3^2',
  '1/0',
  'lg(100)',
  'x^3 + 2*sin(x)',
  'ln(x)',
];
