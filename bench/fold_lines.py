#!/usr/bin/env python3
"""Lines whose reports show the last bits of the mathematical functions.

    bench/fold_lines.py --kind fold|trig [--lines 400000] [--seed 1]

fold: constant powers, exponentials and logarithms with large results, which
the programs fold and print with all their digits (3^34, 7^19.5, exp(701.25),
ln(123456789)*10^14...). trig: sines, cosines and tangents of large
arguments (up to 9 10^18: from 2^63 on they fail), scaled so that the last bits show.
The lines go to standard output, one a line; the same seed gives the same
lines.
"""

import argparse
import random


def number(rng, digits):
    """A decimal with `digits` significant digits and up to 3 decimals."""
    mantissa = rng.randrange(10 ** (digits - 1), 10**digits)
    decimals = rng.randrange(0, 4)
    text = str(mantissa)
    if decimals:
        text = text[:-decimals] + "." + text[-decimals:]
    return text


def fold_line(rng):
    form = rng.randrange(7)
    if form == 0:
        return f"{rng.randrange(2, 100)}^{rng.randrange(2, 41)}"
    if form == 1:
        return f"x+{rng.randrange(2, 100)}^{rng.randrange(2, 60)}.5"
    if form == 2:
        return f"exp({rng.randrange(1, 709)}.{rng.randrange(0, 100):02d})"
    if form == 3:
        return f"ln({number(rng, rng.randrange(2, 16))})*10^{rng.randrange(8, 16)}"
    if form == 4:
        return f"lg({number(rng, rng.randrange(2, 16))})*10^{rng.randrange(8, 16)}"
    if form == 5:
        base = number(rng, rng.randrange(2, 6))
        return f"({base})^{rng.randrange(2, 30)}*x-{rng.randrange(1, 1000)}^{rng.randrange(2, 8)}"
    return f"{rng.randrange(2, 20)}^(-{rng.randrange(1, 300)})*10^{rng.randrange(10, 300)}"


def trig_line(rng):
    function = rng.choice(["sin", "cos", "tg"])
    magnitude = rng.randrange(4, 19)
    digits = str(rng.randrange(10**16, 10**17))[: rng.randrange(3, 18)]
    argument = f"{rng.randrange(1, 10)}.{digits}e{magnitude}"
    if rng.randrange(4) == 0:
        argument = f"{rng.randrange(1, 10**3)}*{rng.randrange(1, 10)}.{digits[:4]}e{magnitude - 3}"
    scale = rng.randrange(6, 16)
    return f"{function}({argument})*10^{scale}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kind", choices=["fold", "trig"], required=True)
    parser.add_argument("--lines", type=int, default=400000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(f"{args.kind}-{args.seed}")
    line = fold_line if args.kind == "fold" else trig_line
    print("\n".join(line(rng) for _ in range(args.lines)))


if __name__ == "__main__":
    main()
