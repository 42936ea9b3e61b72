// Child program of the terminal tests. Runs one terminal operation on the
// process's real standard streams and reports its outcome on standard output:
//   colors    the colour decision made at start-up and a coloured word
//   password  AskForPassword, then "RESULT:<answer in hex> ERROR:<error>"
//   ask       Ask, reported the same way

#include <cstdio>
#include <string>

#include "sdk/terminal/colors.h"
#include "sdk/terminal/ui.h"

using namespace strato::sdk::terminal;

namespace {

std::string hex(const std::string& text) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

int report(const std::pair<std::string, strato::Error>& result) {
  auto ui = NewStdUI();
  ui->Say("RESULT:%s ERROR:%s", {hex(result.first), strato::errorText(result.second)});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  InitColorSupport();
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "colors") {
    auto ui = NewStdUI();
    ui->Say(ColorsEnabled() ? "enabled" : "disabled");
    ui->Say(FailureColor("x"));
    return 0;
  }
  if (mode == "password") return report(NewStdUI()->AskForPassword("Password"));
  if (mode == "ask") return report(NewStdUI()->Ask("Name"));
  std::fprintf(stderr, "unknown mode\n");
  return 64;
}
