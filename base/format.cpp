/*
 * Renders Go-style format strings. format walks fmt once: each "%" is parsed into a Directive
 * (flags, width, precision), takes the next argument in order, turns it into a body according to
 * the verb, and hands it to pad for width. formatValue gives the %v text and recurses into lists.
 * formatFloat and formatJSONFloat both take their digits and exponent from shortestScientific and
 * differ only in where they switch to exponent form. Nothing is shared between calls except
 * constant tables.
 */
#include "base/format.h"

#include "base/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace strato {

namespace {

// Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é" (C3 A9) counts as 1 and a
// stray byte counts as one.
std::size_t runeCount(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

// A width or precision of -1 means it was not given.
struct Directive {
  bool minus = false;
  bool plus = false;
  bool sharp = false;
  bool space = false;
  bool zero = false;
  int width = -1;
  int precision = -1;
};

// Width is measured in runes, not bytes. Zero padding applies only to numeric bodies and goes
// after a leading sign: "-42" with "%05d" becomes "-0042". "-" takes precedence over "0".
void pad(std::string& out, const std::string& body, const Directive& directive, bool numeric) {
  std::size_t len = runeCount(body);
  if (directive.width < 0 || len >= static_cast<std::size_t>(directive.width)) {
    out += body;
    return;
  }
  std::size_t fill = static_cast<std::size_t>(directive.width) - len;
  if (directive.minus) {
    out += body;
    out.append(fill, ' ');
  } else if (directive.zero && numeric) {
    std::size_t signLen = (!body.empty() && (body[0] == '-' || body[0] == '+')) ? 1 : 0;
    out.append(body, 0, signLen);
    out.append(fill, '0');
    out.append(body, signLen);
  } else {
    out.append(fill, ' ');
    out += body;
  }
}

// json::shortEscape is tried first. Other control bytes and DEL become \xNN, and bytes from 0x80
// up are copied unchanged.
std::string quoteGo(std::string_view s) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (unsigned char c : s) {
    if (const char* esc = json::shortEscape(c)) {
      out += esc;
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 0xF]);
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  out += "\"";
  return out;
}

// For example, "%d" given "abc" writes "%!d(string=abc)".
std::string badVerb(char verb, const FormatArg& a) {
  return std::string("%!") + verb + "(" + a.typeName() + "=" + formatValue(a) + ")";
}

// Builds "%.*f", "%.*e" or "%.*g" from the verb. When snprintf reports more than 512 bytes (1e300
// with %f), it formats again into a string of that size and then cuts off the terminator. An
// encoding failure gives an empty body.
std::string formatFixed(double d, int precision, char verb) {
  char fmt[8] = {'%', '.', '*', verb, 0};
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, fmt, precision, d);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) >= sizeof buf) {
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), fmt, precision, d);
    big.resize(static_cast<std::size_t>(n));
    return big;
  }
  return std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace

// A name set by an integer constructor or by typed wins. Otherwise the name follows the variant's
// order: string, int64, uint64, float64, bool, list.
std::string FormatArg::typeName() const {
  if (!typeName_.empty()) return typeName_;
  switch (v_.index()) {
    case 0:
      return "string";
    case 1:
      return "int64";
    case 2:
      return "uint64";
    case 3:
      return "float64";
    case 4:
      return "bool";
    default:
      return "[]interface {}";
  }
}

namespace {

// Splits the shortest round-trip digits of d (finite, non-zero) into mantissa
// text ("1.2345") and decimal exponent.
std::pair<std::string, int> shortestScientific(double d) {
  // to_chars writes, for example, "1.2345e+20". from_chars does not accept a "+", so it is skipped
  // before the exponent is parsed, which gives {"1.2345", 20}.
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  std::string sci(buf, p);
  auto epos = sci.find('e');
  int exp = 0;
  std::from_chars(sci.data() + epos + 1 + (sci[epos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp);
  return {sci.substr(0, epos), exp};
}

// Pads the exponent's digits to minDigits: ("1", -5, 2) gives "1e-05", and with 1 it gives "1e-5".
std::string withExponent(const std::string& mant, int exp, int minDigits) {
  std::string digits = std::to_string(exp < 0 ? -exp : exp);
  if (static_cast<int>(digits.size()) < minDigits) {
    digits = std::string(static_cast<std::size_t>(minDigits) - digits.size(), '0') + digits;
  }
  return mant + "e" + (exp < 0 ? "-" : "+") + digits;
}

// Only reached with a decimal exponent from -4 to 5, so the output is short.
std::string shortestFixed(double d) {
  char buf[400];
  auto [q, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  return std::string(buf, q);
}

}  // namespace

// The choice follows the decimal exponent: 123456.0 (exp 5) gives "123456", 1e6 (exp 6) gives
// "1e+06", 0.0001 (exp -4) gives "0.0001", and 0.00001 gives "1e-05".
std::string formatFloat(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "+Inf" : "-Inf";
  if (d == 0) return std::signbit(d) ? "-0" : "0";
  auto [mant, exp] = shortestScientific(d);
  if (exp < -4 || exp >= 6) return withExponent(mant, exp, 2);
  return shortestFixed(d);
}

std::string formatJSONFloat(double d) {
  if (!std::isfinite(d)) return "null";
  if (d == 0) return std::signbit(d) ? "-0" : "0";
  auto [mant, exp] = shortestScientific(d);
  double a = std::fabs(d);
  // Unlike formatFloat, the switch here depends on the magnitude, with a one-digit exponent
  // minimum: 1e-7 gives "1e-7".
  if (a < 1e-6 || a >= 1e21) return withExponent(mant, exp, 1);
  // Plain notation from the shortest digits, padded with zeros: 1.2345e+20 is
  // "123450000000000000000", not the float's exact digits.
  std::string out = d < 0 ? "-" : "";
  std::string digits;
  for (char c : mant) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  // Worked cases: mant "1.5" with exp -3 gives point -2, so "0.0015". "1.2345" with exp 1 gives
  // "12.345". "1.2345" with exp 20 gives point 21, so 16 zeros follow the five digits.
  int point = exp + 1;  // digits before the decimal point
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    out += digits;
    out.append(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out.append(digits, 0, static_cast<std::size_t>(point));
    out += '.';
    out.append(digits, static_cast<std::size_t>(point));
  }
  return out;
}

// Lists recurse and are joined by single spaces, so {1, "a"} gives "[1 a]".
std::string formatValue(const FormatArg& a) {
  const auto& v = a.value();
  switch (v.index()) {
    case 0:
      return std::get<0>(v);
    case 1:
      return std::to_string(std::get<1>(v));
    case 2:
      return std::to_string(std::get<2>(v));
    case 3:
      return formatFloat(std::get<3>(v));
    case 4:
      return std::get<4>(v) ? "true" : "false";
    default: {
      std::string out = "[";
      bool first = true;
      for (const auto& e : std::get<5>(v)) {
        if (!first) out += ' ';
        first = false;
        out += formatValue(e);
      }
      out += "]";
      return out;
    }
  }
}

// Stops at the first byte of rune n, so n = 0 gives "". A string with n runes or fewer is returned
// whole.
std::string_view runePrefix(std::string_view s, std::size_t n) {
  std::size_t runes = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (runes == n) return s.substr(0, i);
      ++runes;
    }
  }
  return s;
}

std::string format(std::string_view fmt, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(fmt.size() + 16);
  std::size_t argi = 0;
  std::size_t i = 0;
  while (i < fmt.size()) {
    char c = fmt[i];
    if (c != '%') {
      out.push_back(c);
      ++i;
      continue;
    }
    ++i;
    // A "%" at the very end has no verb.
    if (i >= fmt.size()) {
      out += "%!(NOVERB)";
      break;
    }
    Directive directive;
    for (; i < fmt.size(); ++i) {
      char f = fmt[i];
      if (f == '-') {
        directive.minus = true;
      } else if (f == '+') {
        directive.plus = true;
      } else if (f == '#') {
        directive.sharp = true;
      } else if (f == ' ') {
        directive.space = true;
      } else if (f == '0') {
        directive.zero = true;
      } else {
        break;
      }
    }
    // Digits are still consumed once the value reaches 100000, but it stops growing, so a huge
    // width cannot overflow int.
    auto readNumber = [&](int& target) {
      int n = 0;
      bool any = false;
      while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
        if (n < 100000) n = n * 10 + (fmt[i] - '0');
        ++i;
        any = true;
      }
      if (any) target = n;
    };
    readNumber(directive.width);
    if (i < fmt.size() && fmt[i] == '.') {
      ++i;
      // A "." without digits means precision 0, so "%.s" writes an empty string.
      directive.precision = 0;
      readNumber(directive.precision);
    }
    if (i >= fmt.size()) {
      out += "%!(NOVERB)";
      break;
    }
    char verb = fmt[i++];
    // "%%" uses no argument, and its flags and width are ignored.
    if (verb == '%') {
      out.push_back('%');
      continue;
    }
    // For example, "%!d(MISSING)". It is not padded.
    if (argi >= args.size()) {
      out += std::string("%!") + verb + "(MISSING)";
      continue;
    }
    const FormatArg& a = args[argi++];
    const auto& v = a.value();
    std::string body;
    bool numeric = false;
    switch (verb) {
      case 'v':
      case 's':
        // %s accepts only strings and lists, while %v accepts every kind. Precision truncates only
        // strings. Marking ints and floats as numeric lets the "0" flag pad them.
        if (verb == 's' && v.index() != 0 && v.index() != 5) {
          body = badVerb(verb, a);
          break;
        }
        body = formatValue(a);
        if (directive.precision >= 0 && v.index() == 0) {
          body = std::string(runePrefix(body, static_cast<std::size_t>(directive.precision)));
        }
        numeric = v.index() >= 1 && v.index() <= 3;
        break;
      case 'q':
        if (v.index() != 0) {
          body = badVerb(verb, a);
          break;
        }
        body = quoteGo(std::get<0>(v));
        break;
      case 'd':
        if (v.index() == 1 || v.index() == 2) {
          body = formatValue(a);
          // A negative number already carries "-", so "+" adds a sign only to values that are not
          // negative.
          if (directive.plus && (v.index() == 2 || std::get<1>(v) >= 0)) {
            std::string signedBody(1, '+');
            signedBody += body;
            body.swap(signedBody);
          }
          numeric = true;
        } else {
          body = badVerb(verb, a);
        }
        break;
      case 'x':
      case 'X': {
        static constexpr char lower[] = "0123456789abcdef";
        static constexpr char upper[] = "0123456789ABCDEF";
        const char* digits = verb == 'x' ? lower : upper;
        // A string is written as the hex of each byte: "hi" gives "6869".
        if (v.index() == 0) {
          for (unsigned char ch : std::get<0>(v)) {
            body.push_back(digits[ch >> 4]);
            body.push_back(digits[ch & 0xF]);
          }
        } else if (v.index() == 1 || v.index() == 2) {
          // Negating through uint64 handles INT64_MIN: 0 - 2^63 wraps to 2^63, which gives
          // "-8000000000000000". The 24 bytes hold 16 digits plus the sign.
          bool neg = v.index() == 1 && std::get<1>(v) < 0;
          std::uint64_t u = v.index() == 2 ? std::get<2>(v)
                                           : (neg ? 0 - static_cast<std::uint64_t>(std::get<1>(v))
                                                  : static_cast<std::uint64_t>(std::get<1>(v)));
          char buf[24];
          std::size_t pos = sizeof buf;
          do {
            buf[--pos] = digits[u & 0xF];
            u >>= 4;
          } while (u);
          if (neg) buf[--pos] = '-';
          body.assign(buf + pos, sizeof buf - pos);
          numeric = true;
        } else {
          body = badVerb(verb, a);
        }
        break;
      }
      case 'f':
      case 'e':
      case 'g':
        if (v.index() == 3) {
          // The precision defaults to 6. These verbs go through printf, not the shortest digits.
          body = formatFixed(std::get<3>(v), directive.precision < 0 ? 6 : directive.precision, verb);
          numeric = true;
        } else {
          body = badVerb(verb, a);
        }
        break;
      case 't':
        body = v.index() == 4 ? formatValue(a) : badVerb(verb, a);
        break;
      case 'T':
        body = a.typeName();
        break;
      default:
        body = badVerb(verb, a);
    }
    pad(out, body, directive, numeric);
  }
  // Arguments left unused are listed as "%!(EXTRA int=1, string=a)".
  if (argi < args.size()) {
    out += "%!(EXTRA ";
    for (std::size_t k = argi; k < args.size(); ++k) {
      if (k > argi) out += ", ";
      out += args[k].typeName() + "=" + formatValue(args[k]);
    }
    out += ")";
  }
  return out;
}

}  // namespace strato
