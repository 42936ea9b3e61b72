/*
 * Tests Prompt, which writes a question to its Writer, reads one answer line from its Reader and
 * converts that line into the destination passed to Resolve. It also tests the UI helpers built on
 * Prompt. The fixture gives each prompt a string input and a shared string output, so the exact
 * text written can be compared, and colours stay off unless a test turns them on. Cases cover the
 * default shown in the question, retries with a message unless NoLoop is set, per-type number
 * checks, choice lists and bad destinations. They also cover bounds on answer length when reading
 * from strings, pipes and files.
 */
#include "sdk/terminal/prompt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "sdk/terminal/colors.h"
#include "sdk/terminal/ui.h"

namespace strato::sdk::terminal {
namespace {

// A prompt over a string input, writing into a string.
class PromptTest : public ::testing::Test {
 protected:
  void SetUp() override { setColorsEnabled(false); }

  // Every prompt made here writes into the same out, so tests that resolve several prompts clear
  // it in between.
  Prompt make(const std::string& input, std::string message, PromptOptions options = {},
              std::vector<std::string> choices = {}) {
    Prompt p(std::move(message), std::move(choices), std::move(options));
    p.Reader = std::make_shared<StringInput>(input);
    p.Writer = out;
    return p;
  }

  std::shared_ptr<StringOutput> out = std::make_shared<StringOutput>();
};

// Answers are trimmed and matched case-insensitively against y, n, yes and no, and an empty line
// keeps the initial value. With NoLoop any other word returns ErrInputNotBool and leaves the value
// unchanged.
struct YesNoCase {
  std::string input;
  bool initial;
  bool expected;
  bool refused;
};

class YesNoAnswers : public PromptTest, public ::testing::WithParamInterface<YesNoCase> {};

TEST_P(YesNoAnswers, ConvertsOrRefusesAtOnce) {
  const auto& c = GetParam();
  bool answer = c.initial;
  Error e = make(c.input, "Continue?", {.HideDefault = true, .NoLoop = true}).Resolve(&answer);
  EXPECT_EQ(answer, c.expected);
  if (c.refused) {
    EXPECT_EQ(e, ErrInputNotBool());
    EXPECT_EQ(errorText(e), "input must be 'y', 'n', 'yes' or 'no'");
  } else {
    EXPECT_EQ(e, nullptr) << errorText(e);
  }
  // Asked once, also when refused.
  EXPECT_EQ(out->str().find("Continue?"), 0u);
  // find and rfind both returning 0 proves that the question appears exactly once, at the start.
  EXPECT_EQ(out->str().rfind("Continue?"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, YesNoAnswers,
    ::testing::Values(YesNoCase{"\n", false, false, false}, YesNoCase{"\n", true, true, false},
                      YesNoCase{"YES\n", false, true, false}, YesNoCase{" y \n", false, true, false},
                      YesNoCase{"No\n", true, false, false}, YesNoCase{"n\r\n", true, false, false},
                      YesNoCase{"sure\n", false, false, true}, YesNoCase{"yep\n", true, true, true}));

// An answer read from a non-terminal input is echoed after the "> " marker, so the transcript
// shows it.
TEST_F(PromptTest, PipedAnswerIsWrittenAfterTheMarker) {
  bool answer = false;
  ASSERT_EQ(make("yes\n", "Continue?", {.HideDefault = true, .NoLoop = true}).Resolve(&answer), nullptr);
  EXPECT_TRUE(answer);
  EXPECT_EQ(out->str(), "Continue?> yes\n");
}

TEST_F(PromptTest, MarkerIsColouredWhenColoursAreOn) {
  setColorsEnabled(true);
  std::string answer;
  ASSERT_EQ(make("a\n", "Name", {.HideDefault = true}).Resolve(&answer), nullptr);
  setColorsEnabled(false);
  // Only the marker takes the prompt colour; the question and the answer stay plain.
  EXPECT_EQ(out->str(), "Name\x1b[1;36m>\x1b[0m a\n");
}

// A last line without a line feed counts as end of input: Resolve fails with EOF and the
// destination keeps "kept".
TEST_F(PromptTest, InputEndingWithoutLineFeedIsAReadError) {
  std::string answer = "kept";
  Error e = make("partial", "Name").Resolve(&answer);
  EXPECT_EQ(errorText(e), "Could not read from input: EOF");
  EXPECT_EQ(answer, "kept");
}

TEST_F(PromptTest, MultiByteAnswerIsStoredAsTyped) {
  std::string answer;
  ASSERT_EQ(make("  東京 café\r\n", "City", {.HideDefault = true}).Resolve(&answer), nullptr);
  EXPECT_EQ(answer, "東京 café");
}

// The ideographic, no-break and em spaces are trimmed at the ends like ASCII white space, and the
// inner space stays.
TEST_F(PromptTest, UnicodeWhiteSpaceIsTrimmed) {
  std::string answer;
  ASSERT_EQ(make("\u3000\u00a0x y\u2003\n", "City", {.HideDefault = true}).Resolve(&answer), nullptr);
  EXPECT_EQ(answer, "x y");
}

// A bool shows [Y/n] or [y/N] for its current value, and [y/n] when Required. Other types show
// their value in parentheses, and an empty string still shows (). A Required int at zero shows
// nothing, and HideDefault hides the default entirely. The float 0.1f is printed as 0.1.
TEST_F(PromptTest, QuestionShowsTheCurrentValue) {
  struct Case {
    std::function<Error(Prompt&)> resolve;
    PromptOptions options;
    std::string question;
  };
  bool yes = true;
  bool no = false;
  int zero = 0;
  std::string empty;
  std::string name = "web";
  double ratio = 2.5;
  float small = 0.1f;
  const std::vector<Case> cases = {
      {[&](Prompt& p) { return p.Resolve(&yes); }, {}, "Q [Y/n]> "},
      {[&](Prompt& p) { return p.Resolve(&no); }, {}, "Q [y/N]> "},
      {[&](Prompt& p) { return p.Resolve(&yes); }, {.Required = true}, "Q [y/n]> "},
      {[&](Prompt& p) { return p.Resolve(&no); }, {.HideDefault = true}, "Q> "},
      {[&](Prompt& p) { return p.Resolve(&zero); }, {}, "Q (0)> "},
      {[&](Prompt& p) { return p.Resolve(&zero); }, {.Required = true}, "Q> "},
      {[&](Prompt& p) { return p.Resolve(&empty); }, {}, "Q ()> "},
      {[&](Prompt& p) { return p.Resolve(&name); }, {}, "Q (web)> "},
      {[&](Prompt& p) { return p.Resolve(&ratio); }, {}, "Q (2.5)> "},
      {[&](Prompt& p) { return p.Resolve(&small); }, {}, "Q (0.1)> "},
  };
  for (const auto& c : cases) {
    out->clear();
    PromptOptions options = c.options;
    // With NoLoop each prompt asks once, so the empty answer ends it whatever the outcome.
    options.NoLoop = true;
    Prompt p = make("\n", "Q", options);
    (void)c.resolve(p);
    EXPECT_EQ(out->str(), c.question + "\n");
  }
}

TEST_F(PromptTest, RefusalsAreRetriedWithTheirMessage) {
  int number = 0;
  // Each refused answer is echoed, then a message for the destination type follows and the
  // question is asked again. "1.5" is not an int, so only "42" is stored.
  ASSERT_EQ(make("abc\n1.5\n42\n", "Count").Resolve(&number), nullptr);
  EXPECT_EQ(number, 42);
  EXPECT_EQ(out->str(),
            "Count (0)> abc\nPlease enter a valid number.\n"
            "Count (0)> 1.5\nPlease enter a valid number.\n"
            "Count (0)> 42\n");

  out->clear();
  double ratio = 1;
  // Exponent notation is accepted for a double: "-2.5e3" is stored as -2500 after "x" is refused.
  ASSERT_EQ(make("x\n-2.5e3\n", "Ratio").Resolve(&ratio), nullptr);
  EXPECT_EQ(ratio, -2500);
  EXPECT_NE(out->str().find("Please enter a valid floating number.\n"), std::string::npos);

  out->clear();
  bool yes = false;
  ASSERT_EQ(make("maybe\ny\n", "Go").Resolve(&yes), nullptr);
  EXPECT_TRUE(yes);
  EXPECT_NE(out->str().find("Please enter 'y', 'n', 'yes' or 'no'.\n"), std::string::npos);
}

TEST_F(PromptTest, RetryMessageIsInTheFailureColour) {
  setColorsEnabled(true);
  std::string answer;
  // The empty first answer is refused because the prompt is Required, which triggers the coloured
  // retry message.
  ASSERT_EQ(make("\nx\n", "Q", {.Required = true}).Resolve(&answer), nullptr);
  setColorsEnabled(false);
  EXPECT_NE(out->str().find("\x1b[1;31mPlease enter value.\x1b[0m\n"), std::string::npos);
}

TEST_F(PromptTest, RequiredRefusesEmptyAnswers) {
  std::string answer;
  // Blank and all-space lines are both empty for Required, and each refusal repeats the question.
  ASSERT_EQ(make("\n  \nok\n", "Name", {.Required = true}).Resolve(&answer), nullptr);
  EXPECT_EQ(answer, "ok");
  EXPECT_EQ(out->str(), "Name> \nPlease enter value.\nName> \nPlease enter value.\nName> ok\n");

  // Under NoLoop an empty answer returns ErrInputEmpty, and the earlier "ok" is kept.
  Error e = make("\n", "Name", {.Required = true, .NoLoop = true}).Resolve(&answer);
  EXPECT_EQ(e, ErrInputEmpty());
  EXPECT_EQ(answer, "ok");
}

TEST_F(PromptTest, NumbersAreCheckedAgainstTheDestination) {
  struct Case {
    std::string input;
    std::function<Error(Prompt&)> resolve;
    bool accepted;
  };
  std::int8_t i8 = 0;
  std::int64_t i64 = 0;
  long long ll = 0;
  std::uint16_t u16 = 0;
  std::uint64_t u64 = 0;
  float f = 0;
  // Integers must fit the destination's exact range, may start with '+' and may not carry trailing
  // characters. For a float, 1e39 is beyond the float range even though a double can hold it, and
  // 1e400 overflows both.
  const std::vector<Case> cases = {
      {"127", [&](Prompt& p) { return p.Resolve(&i8); }, true},
      {"-128", [&](Prompt& p) { return p.Resolve(&i8); }, true},
      {"128", [&](Prompt& p) { return p.Resolve(&i8); }, false},
      {"+5", [&](Prompt& p) { return p.Resolve(&i64); }, true},
      {"-9223372036854775808", [&](Prompt& p) { return p.Resolve(&i64); }, true},
      {"9223372036854775808", [&](Prompt& p) { return p.Resolve(&i64); }, false},
      {"12x", [&](Prompt& p) { return p.Resolve(&ll); }, false},
      {"65535", [&](Prompt& p) { return p.Resolve(&u16); }, true},
      {"65536", [&](Prompt& p) { return p.Resolve(&u16); }, false},
      {"-1", [&](Prompt& p) { return p.Resolve(&u64); }, false},
      {"18446744073709551615", [&](Prompt& p) { return p.Resolve(&u64); }, true},
      {"1e39", [&](Prompt& p) { return p.Resolve(&f); }, false},
      {"1e400", [&](Prompt& p) { return p.Resolve(&f); }, false},
      {"3.25", [&](Prompt& p) { return p.Resolve(&f); }, true},
  };
  for (const auto& c : cases) {
    Prompt p = make(c.input + "\n", "N", {.NoLoop = true});
    Error e = c.resolve(p);
    EXPECT_EQ(e == nullptr, c.accepted) << c.input << ": " << errorText(e);
  }
  // Refused inputs leave each destination at its last accepted value, so i8 ends at -128 after 128
  // is refused.
  EXPECT_EQ(i8, -128);
  EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(u16, 65535);
  EXPECT_EQ(u64, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(f, 3.25f);
}

TEST_F(PromptTest, ValidateFuncRefusalIsShownByItsText) {
  std::string answer;
  // A ValidateFunc refusal is shown by the error's own text and the question is retried. An empty
  // answer is not passed to the check.
  PromptOptions options{.ValidateFunc = [](const std::string& a) -> Error {
    return a.size() < 3 ? makeError("at least 3 characters") : nullptr;
  }};
  ASSERT_EQ(make("ab\n\nabc\n", "Name", options).Resolve(&answer), nullptr);
  // The empty answer is not given to the check and keeps the value.
  EXPECT_EQ(answer, "");
  EXPECT_EQ(out->str(), "Name ()> ab\nat least 3 characters\nName ()> \n");
}

TEST_F(PromptTest, HolderContentIsConverted) {
  // A std::any destination is converted to the type it already holds, and its current value is
  // shown as the default.
  std::any holder = 7;
  ASSERT_EQ(make("12\n", "N").Resolve(&holder), nullptr);
  EXPECT_EQ(std::any_cast<int>(holder), 12);
  EXPECT_EQ(out->str(), "N (7)> 12\n");

  std::any flag = false;
  // A refused bool answer leaves the holder's false in place.
  ASSERT_EQ(make("bad\n", "F", {.NoLoop = true}).Resolve(&flag), ErrInputNotBool());
  EXPECT_FALSE(std::any_cast<bool>(flag));
}

TEST_F(PromptTest, BadDestinationsFailBeforeAnythingIsWritten) {
  std::vector<std::string> list;
  std::any listHolder = list;
  int* none = nullptr;
  int value = 0;

  // Destination checks run before the question is written, so out stays empty throughout. Each
  // error starts with the message and then names the problem, with the type given by typeNameOf
  // where one applies.
  EXPECT_EQ(errorText(make("x\n", "Msg").Resolve(&list)),
            "Msg (invalid destination: unknown type " + typeNameOf(typeid(&list)) + ")");
  EXPECT_EQ(errorText(make("x\n", "Msg").Resolve(none)), "Msg (invalid destination: nil)");
  EXPECT_EQ(errorText(make("x\n", "Msg").Resolve(nullptr)), "Msg (invalid destination: nil)");
  EXPECT_EQ(errorText(make("x\n", "Msg").Resolve(value)), "Msg (invalid destination: non-pointer int)");
  EXPECT_EQ(errorText(make("x\n", "Msg").Resolve(&listHolder)),
            "Msg (invalid destination: pointer to an interface of an unknown type " + typeNameOf(typeid(list)) + ")");
  // A prompt with choices refuses an int destination.
  EXPECT_EQ(errorText(make("1\n", "Msg", {}, {"a"}).Resolve(&value)), "Msg (unsupported destination type: int*)");
  EXPECT_EQ(out->str(), "");
}

TEST_F(PromptTest, ChoicesQuestionShowsTheDefaultPosition) {
  std::string zone = "zone-b";
  // The default shown is the 1-based position of the current value in the list, and an empty
  // answer keeps zone-b.
  ASSERT_EQ(make("\n", "Select a zone", {}, {"zone-a", "zone-b"}).Resolve(&zone), nullptr);
  EXPECT_EQ(zone, "zone-b");
  EXPECT_EQ(out->str(), "Select a zone\n1. zone-a\n2. zone-b\nEnter a number (2)> \n");

  out->clear();
  std::string twice = "a";
  // With a duplicate, the last position is shown: 3, not 1.
  ASSERT_EQ(make("\n", "Pick", {}, {"a", "b", "a"}).Resolve(&twice), nullptr);
  EXPECT_EQ(out->str(), "Pick\n1. a\n2. b\n3. a\nEnter a number (3)> \n");

  out->clear();
  std::string other = "c";
  // A current value that is not in the list shows empty parentheses.
  ASSERT_EQ(make("\n", "Pick", {}, {"a"}).Resolve(&other), nullptr);
  EXPECT_EQ(out->str(), "Pick\n1. a\nEnter a number ()> \n");
}

TEST_F(PromptTest, ChoicesRetryWithTheCount) {
  std::string chosen;
  // A zero, an out-of-range or a non-numeric pick each re-shows the whole list with a message
  // naming the count. The stored answer is the chosen text "b", not the number.
  ASSERT_EQ(make("0\n4\nx\n2\n", "Pick", {.HideDefault = true}, {"a", "b", "c"}).Resolve(&chosen), nullptr);
  EXPECT_EQ(chosen, "b");
  const std::string question = "Pick\n1. a\n2. b\n3. c\nEnter a number> ";
  const std::string retry = "Please enter a number between 1 to 3.\n";
  EXPECT_EQ(out->str(),
            question + "0\n" + retry + question + "4\n" + retry + question + "x\n" + retry + question + "2\n");
}

TEST_F(PromptTest, ChoicesNoLoopReturnsTheRefusal) {
  std::string chosen = "kept";
  // Under NoLoop each kind of refusal returns its own error, and the value stays "kept".
  EXPECT_EQ(make("9\n", "P", {.NoLoop = true}, {"a"}).Resolve(&chosen), ErrInputOutOfRange());
  EXPECT_EQ(make("x\n", "P", {.NoLoop = true}, {"a"}).Resolve(&chosen), ErrInputNotNumber());
  EXPECT_EQ(make("\n", "P", {.Required = true, .NoLoop = true}, {"a"}).Resolve(&chosen), ErrInputEmpty());
  EXPECT_EQ(chosen, "kept");
}

TEST_F(PromptTest, HiddenInputFromAPipeIsNotRepeated) {
  std::string secret;
  // Hidden input is not echoed, and only a line feed follows the marker.
  ASSERT_EQ(make("s3cret\n", "Password", {.HideInput = true, .HideDefault = true}).Resolve(&secret), nullptr);
  EXPECT_EQ(secret, "s3cret");
  EXPECT_EQ(out->str(), "Password> \n");
}

// Two prompts reading one real pipe: a prompt consumes nothing past its line.
TEST(PromptPipeTest, EachPromptReadsOnlyItsOwnLine) {
  setColorsEnabled(false);
  int fds[2];
  // The write end is closed after the two lines, so a read past them meets end of file.
  ASSERT_EQ(::pipe(fds), 0);
  const std::string input = "y\nBob Smith\n";
  ASSERT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  ::close(fds[1]);

  auto out = std::make_shared<StringOutput>();
  auto ui = NewUI(std::make_shared<FdInput>(fds[0]), out);
  // Confirm formats its message with the given arguments, and "y" confirms.
  auto [yes, e1] = ui->Confirm("Delete %s?", {"vpc-1"});
  auto [name, e2] = ui->Ask("Name");
  auto [again, e3] = ui->Ask("More");
  ::close(fds[0]);

  EXPECT_TRUE(yes);
  EXPECT_EQ(e1, nullptr);
  EXPECT_EQ(name, "Bob Smith");
  EXPECT_EQ(e2, nullptr);
  EXPECT_EQ(errorText(e3), "Could not read from input: EOF");
  // The third prompt finds no line left, so nothing follows its marker and its error reports EOF.
  EXPECT_EQ(out->str(), "Delete vpc-1?> y\nName> Bob Smith\nMore> ");
}

// A string input that counts the bytes taken from it; it reads a byte at a
// time up to a line feed, like a pipe.
class CountingInput : public InputStream {
 public:
  explicit CountingInput(std::string text) : inner_(std::move(text)) {}
  // taken adds up every byte handed out, which lets a test bound how far a prompt reads.
  ReadResult read(std::span<char> buffer) override {
    ReadResult r = inner_.read(buffer);
    taken += r.count;
    return r;
  }
  std::size_t taken = 0;

 private:
  StringInput inner_;
};

// An answer line holds at most kMaxAnswerBytes bytes: a longer one, or one
// with a NUL byte, is read no further and is no yes.
TEST_F(PromptTest, AnswerLinesAreBounded) {
  struct Case {
    std::string name;
    std::string input;
    bool yes;
    std::string shown;
  };
  // "y" followed by kMaxAnswerBytes - 1 blanks fills a line exactly to the limit, and one more
  // blank passes it.
  const std::string blanks(kMaxAnswerBytes - 1, ' ');
  const std::vector<Case> cases = {
      {"the most a line may hold", "y" + blanks + "\n", true, "Q> y\n"},
      {"a byte more", "y" + blanks + " \n", false, "Q> \n"},
      {"a line without end", std::string(6 << 20, 'y'), false, "Q> \n"},
      {"a NUL byte", std::string("y\0\n", 3), false, "Q> \n"},
      {"endless NUL bytes", std::string(1 << 20, '\0'), false, "Q> \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    out->clear();
    // A line that is too long or holds a NUL sets the bool to false without an error, and nothing
    // is echoed for it.
    bool answer = true;  // an empty answer would keep it
    Prompt p("Q", {}, {.HideDefault = true, .NoLoop = true});
    auto in = std::make_shared<CountingInput>(c.input);
    p.Reader = in;
    p.Writer = out;
    EXPECT_EQ(p.Resolve(&answer), nullptr);
    EXPECT_EQ(answer, c.yes);
    EXPECT_EQ(out->str(), c.shown);
    // However long the input, at most kMaxAnswerBytes + 1 bytes are taken, which is just enough to
    // see the limit passed.
    EXPECT_LE(in->taken, kMaxAnswerBytes + 1);
  }
}

TEST_F(PromptTest, OverlongAnswersEndOtherPromptsWithAReadError) {
  const std::string tooLong(kMaxAnswerBytes + 1, 'a');
  const std::string text =
      "Could not read from input: the answer is longer than 4096 bytes or holds a NUL byte";
  std::string name = "kept";
  // For string, hidden, numeric and choice prompts, the same line is a read error with no retry,
  // even though a valid line follows. Every destination keeps its value.
  EXPECT_EQ(errorText(make(tooLong + "\nok\n", "Name").Resolve(&name)), text);
  EXPECT_EQ(errorText(make(std::string("a\0b\nok\n", 7), "Name", {.HideInput = true}).Resolve(&name)), text);
  int number = 1;
  EXPECT_EQ(errorText(make(tooLong + "\n2\n", "N").Resolve(&number)), text);
  std::string chosen = "kept";
  EXPECT_EQ(errorText(make(tooLong + "\n1\n", "P", {}, {"a"}).Resolve(&chosen)), text);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(number, 1);
  EXPECT_EQ(chosen, "kept");
}

// A regular file is read in blocks, and the file offset is left just after
// the answer's line feed, as a byte-at-a-time read would leave it: the next
// program reading the same open file gets the next line.
TEST(PromptFileTest, AFileIsReadNoFurtherThanTheAnswer) {
  setColorsEnabled(false);
  // mkstemp creates a unique file, and unlinking it at once leaves fd as the only way to reach it.
  char path[] = "/tmp/strato-prompt-XXXXXX";
  int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  ::unlink(path);
  const std::string input = "  yes \nBob Smith\r\n" + std::string(kMaxAnswerBytes + 1, 'x') + "\nlast\n";
  ASSERT_EQ(::write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  // Rewinding lets the prompts read from the start of what was written.
  ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);

  auto out = std::make_shared<StringOutput>();
  auto ui = NewUI(std::make_shared<FdInput>(fd), out);
  auto [yes, e1] = ui->Confirm("Go?");
  // "  yes \n" is 7 bytes, so the offset sits just after its line feed even though the file is
  // read in blocks.
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 7);
  auto [name, e2] = ui->Ask("Name");
  // "Bob Smith\r\n" adds 11 bytes, which gives 18.
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 18);
  auto [long1, e3] = ui->Ask("Long");
  // The limit and one byte more.
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), static_cast<off_t>(18 + kMaxAnswerBytes + 1));
  ::close(fd);

  EXPECT_TRUE(yes);
  EXPECT_EQ(e1, nullptr);
  EXPECT_EQ(name, "Bob Smith");
  EXPECT_EQ(e2, nullptr);
  EXPECT_NE(e3, nullptr);
  // The echoes show the trimmed answers and nothing for the overlong line.
  EXPECT_EQ(out->str(), "Go?> yes\nName> Bob Smith\nLong> \n");
}

}  // namespace
}  // namespace strato::sdk::terminal
