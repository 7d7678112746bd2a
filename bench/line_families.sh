# Families of lines whose cost grows with their number of terms or levels,
# shared by bench/growth.sh and bench/compare_outputs.sh (source this file).
#
#   family_line NAME N    prints the line of family NAME with N terms or levels
#   family_max NAME       prints the largest N whose line fits in 255 characters
#   family_sizes NAME     prints 8 16 32 64 and that largest N, those that fit
#
# growth_families lists the families that growth.sh measures. The failing-
# constant families, fail:CONTEXT:CONSTANT, are a constant whose evaluation
# fails in a context (x*C, sin(C), x^(C), (C)^x) followed by N terms -x; they are
# compared by compare_outputs.sh. The family mixed is a run of unlike terms,
# failing constants among them, followed by N terms -x: at its largest it is
# the costliest line of 255 characters known.
# shellcheck shell=bash
# The arrays are for the scripts that source this file.
# shellcheck disable=SC2034

growth_families=(
  'x/0-x' 'x(-1-x-x-x/0)'
  nest:sin nest:cos nest:tg nest:arcsin nest:arccos nest:arctg nest:ln nest:lg nest:exp
  'x+x' 'x^1+x^2' 'x^1-x^2' 'product' 'quotient' 'tower:x^x^x' 'tower:x^(x^(x))'
  mixed
)

# The unlike terms and failing constants that begin each line of mixed.
family_mixed_prefix='cos(x)-ln(00/(-1))*x-x^3-tg(x)-x^2^x-2-x*x^x-(1/x)-x-x-((x-x/0)-1)-x/x/x^x^2-2^(x+x/0)-sin(x)-x^x/x-tg(x^2)-lg(x)-ln(-x)-x^x^x-x-x-x*x-ln(x)-x-(1/x)^x-x-3^x-x^lg(x)-x-x-x-x-ln(())-x-x^x'

failing_constants=('x/0' 'ln(0)' 'arcsin(2)' '(0-2)^0.5' 'tg(pi/2)' '0^0' 'exp(1000)')
failing_contexts=('x*C' 'sin(C)' 'x^(C)' '(C)^x')

# The longest line a program accepts.
family_max_length=255

# What N counts in each family, for the tables.
family_unit() {
  case $1 in
    'x/0-x' | fail:* | mixed) echo 'terms -x' ;;
    'x(-1-x-x-x/0)') echo 'groups' ;;
    nest:*) echo 'levels' ;;
    tower:*) echo "'^' operators" ;;
    product | quotient) echo 'factors' ;;
    *) echo 'terms' ;;
  esac
}

# The N-fold repetition of a text.
family_repeat() {
  local text=$1 n=$2 out=''
  local i
  for ((i = 0; i < n; ++i)); do out+=$text; done
  printf '%s' "$out"
}

family_line() {
  local name=$1 n=$2 line='' k
  case $name in
    'x/0-x') line="x/0$(family_repeat -x "$n")" ;;
    'x(-1-x-x-x/0)') line="x$(family_repeat -1-x-x-x/0 "$n")" ;;
    mixed) line="$family_mixed_prefix$(family_repeat -x "$n")" ;;
    nest:*)
      local f=${name#nest:}
      line="$(family_repeat "$f(" "$n")x$(family_repeat ')' "$n")"
      ;;
    'x+x') line="x$(family_repeat +x $((n - 1)))" ;;
    'x^1+x^2' | 'x^1-x^2')
      local op=${name:3:1}
      line='x^1'
      for ((k = 2; k <= n; ++k)); do line+="${op}x^$k"; done
      ;;
    product | quotient)
      local op='*'
      [[ $name == quotient ]] && op='/'
      line='(x+1)'
      for ((k = 2; k <= n; ++k)); do line+="$op(x+$k)"; done
      ;;
    'tower:x^x^x') line="x$(family_repeat ^x "$n")" ;;
    'tower:x^(x^(x))') line="$(family_repeat 'x^(' "$n")x$(family_repeat ')' "$n")" ;;
    fail:*)
      local context=${name#fail:} constant
      constant=${context#*:}
      context=${context%%:*}
      line="${context//C/$constant}$(family_repeat -x "$n")"
      ;;
    *)
      echo "line_families.sh: unknown family '$name'" >&2
      return 1
      ;;
  esac
  printf '%s\n' "$line"
}

family_max() {
  # The length grows with N: bisect for the last N that fits.
  local name=$1 low=1 high=$family_max_length mid line
  while ((low < high)); do
    mid=$(((low + high + 1) / 2))
    line=$(family_line "$name" "$mid")
    if ((${#line} <= family_max_length)); then low=$mid; else high=$((mid - 1)); fi
  done
  echo "$low"
}

family_sizes() {
  local max n sizes=()
  max=$(family_max "$1")
  for n in 8 16 32 64; do
    ((n < max)) && sizes+=("$n")
  done
  sizes+=("$max")
  echo "${sizes[*]}"
}
