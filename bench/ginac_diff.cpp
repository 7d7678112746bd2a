// ginac_diff: the peer that throughput.sh times against symdiff. Reads one
// expression per line in GiNaC's syntax (corpus_gen --ginac), parses it with
// GiNaC's parser in the symbol x, differentiates it with respect to x and
// prints the result, flushing after every line as symdiff does. With
// --evaluate it is the peer of `test` instead: each expression's value at
// x = 0, as a floating-point number.
#include <ginac/ginac.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  const bool evaluate = argc > 1 && std::string(argv[1]) == "--evaluate";
  const GiNaC::symbol x("x");
  GiNaC::symtab table;
  table["x"] = x;
  table["Pi"] = GiNaC::Pi;
  GiNaC::parser reader(table, true);  // strict: no other names

  std::ios::sync_with_stdio(false);
  std::string line;
  std::ostringstream text;
  while (std::getline(std::cin, line)) {
    text.str("");
    try {
      if (evaluate) {
        const GiNaC::ex value = reader(line).subs(x == 0).evalf();
        text << "=" << value << '\n';
      } else {
        const GiNaC::ex derivative = reader(line).diff(x);
        text << "<Derivative> " << derivative << '\n';
      }
    } catch (const std::exception& error) {
      text << (evaluate ? "Error " : "Derivative cannot be found. ")
           << error.what() << '\n';
    }
    const std::string report = text.str();
    std::fwrite(report.data(), 1, report.size(), stdout);
    std::fflush(stdout);
  }
  return 0;
}
