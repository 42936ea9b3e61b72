/*
 * Checks the UI over in-memory streams. Each test builds a UI from a StringInput holding the typed
 * answers, and from the fixture's shared StringOutput, then compares what was written and what the
 * prompts returned. Colours are off after SetUp, and tests that switch them on switch them off
 * again before checking. The tests cover message formatting, the confirm, ask, password and select
 * prompts, prompts and tables made through the UI, and how a failed write is kept.
 */
#include "sdk/terminal/ui.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "sdk/terminal/colors.h"

namespace strato::sdk::terminal {
namespace {

class UITest : public ::testing::Test {
 protected:
  void SetUp() override { setColorsEnabled(false); }

  // Each call makes a new UI with fresh input but the same output, so text from several calls
  // accumulates until out->clear().
  std::unique_ptr<UI> ui(const std::string& input = "") { return NewUI(std::make_shared<StringInput>(input), out); }

  std::shared_ptr<StringOutput> out = std::make_shared<StringOutput>();
};

TEST_F(UITest, MessagesEndWithOneLineFeed) {
  auto u = ui();
  u->Say("");
  u->Say("plain text");
  u->Say("Creating %s in %s...", {"vpc-1", "us-south"});
  // With no arguments the text is not a format, so "%" stays. With "%s", the "%" inside the
  // argument is also kept as it is.
  u->Say("100% done");  // no arguments: written as it is
  u->Warn("%s", {"disk 95% full"});
  EXPECT_EQ(out->str(), "\nplain text\nCreating vpc-1 in us-south...\n100% done\ndisk 95% full\n");
}

TEST_F(UITest, OkAndFailed) {
  auto u = ui();
  u->Ok();
  u->Failed("Not found");
  u->Failed("Instance %s not found", {"i-1"});
  // Failed writes FAILED, then the message, then an empty line.
  EXPECT_EQ(out->str(), "OK\nFAILED\nNot found\n\nFAILED\nInstance i-1 not found\n\n");
}

TEST_F(UITest, ColouredMessages) {
  setColorsEnabled(true);
  auto u = ui();
  u->Ok();
  u->Failed("x");
  // "%d%%" with 50 gives "50%".
  u->Warn("%d%%", {50});
  setColorsEnabled(false);
  EXPECT_EQ(out->str(), "\x1b[1;32mOK\x1b[0m\n\x1b[1;31mFAILED\x1b[0m\nx\n\n\x1b[1;35m50%\x1b[0m\n");
}

TEST_F(UITest, ConfirmStartsAtNoAndNeverAsksTwice) {
  auto [empty, e1] = ui("\n")->Confirm("Continue?");
  EXPECT_FALSE(empty);
  EXPECT_EQ(e1, nullptr);

  auto [yes, e2] = ui("YES\n")->Confirm("Delete %s?", {"key-1"});
  EXPECT_TRUE(yes);
  EXPECT_EQ(e2, nullptr);

  out->clear();
  auto [sure, e3] = ui("sure\ny\n")->Confirm("Continue?");
  EXPECT_FALSE(sure);
  EXPECT_EQ(errorText(e3), "input must be 'y', 'n', 'yes' or 'no'");
  // An answer that is not accepted ends Confirm with an error. There is no second prompt, and the
  // following "y" is never read.
  EXPECT_EQ(out->str(), "Continue?> sure\n");

  auto [kept, e4] = ui("\n")->ConfirmWithDefault(true, "Continue?");
  EXPECT_TRUE(kept);
  EXPECT_EQ(e4, nullptr);
}

TEST_F(UITest, AskAndAskForPassword) {
  auto [name, e1] = ui("  web server \n")->Ask("Name of %s", {"instance"});
  // Surrounding spaces are trimmed; inner ones stay.
  EXPECT_EQ(name, "web server");
  EXPECT_EQ(e1, nullptr);

  out->clear();
  auto [secret, e2] = ui(" pass word \n")->AskForPassword("Password");
  EXPECT_EQ(secret, "pass word");
  EXPECT_EQ(e2, nullptr);
  // Only the prompt and a line feed are written; the answer itself is not.
  EXPECT_EQ(out->str(), "Password> \n");
}

TEST_F(UITest, SelectOneReturnsTheFirstEqualChoice) {
  std::vector<std::string> choices = {"a", "b", "a"};
  auto [pos, e1] = ui("3\n")->SelectOne(choices, "Pick");
  // "3" names the second "a", but the position returned is that of the first equal choice, 0.
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(e1, nullptr);

  // An out-of-range number is asked again, so "2" is read next and gives 1.
  auto [second, e2] = ui("7\n2\n")->SelectOne(choices, "Pick");
  EXPECT_EQ(second, 1);
  EXPECT_EQ(e2, nullptr);

  auto [none, e3] = ui("\n")->SelectOne(choices, "Pick");
  EXPECT_EQ(none, -1);
  EXPECT_EQ(e3, nullptr);

  // An empty line gives -1 with no error, while input that has ended gives -1 with an EOF error.
  auto [failed, e4] = ui("")->SelectOne(choices, "Pick");
  EXPECT_EQ(failed, -1);
  EXPECT_EQ(errorText(e4), "Could not read from input: EOF");
}

TEST_F(UITest, PromptsAndTablesUseTheUIStreams) {
  auto u = ui("5\n2\n");
  int n = 0;
  auto p = u->Prompt("Count");
  ASSERT_EQ(p.Resolve(&n), nullptr);
  std::string chosen;
  auto c = u->ChoicesPrompt("Zone", {"a", "b"}, PromptOptions{.HideDefault = true});
  ASSERT_EQ(c.Resolve(&chosen), nullptr);
  auto t = u->Table({"ID", "Name"});
  t->Add({"1", "x"});
  t->Print();
  EXPECT_EQ(n, 5);
  EXPECT_EQ(chosen, "b");
  // The int prompt shows its default 0 in brackets. The choices are numbered from 1, and "2"
  // chooses "b". All of it goes to the UI's output stream.
  EXPECT_EQ(out->str(), "Count (0)> 5\nZone\n1. a\n2. b\nEnter a number> 2\nID   Name   \n1    x   \n");
}

TEST_F(UITest, WriterIsTheOutputAndAFailedWriteIsObservable) {
  auto u = ui();
  EXPECT_EQ(&u->Writer(), out.get());

  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  auto failing = std::make_shared<FileOutput>(full);
  auto v = NewUI(std::make_shared<StringInput>(""), failing);
  // A fresh FileOutput holds no error. After Say to /dev/full it does, and a direct write reports
  // one too.
  EXPECT_EQ(v->Writer().error(), nullptr);
  v->Say("lost");
  EXPECT_NE(v->Writer().error(), nullptr);
  EXPECT_NE(v->Writer().write("{}\n"), nullptr);
  std::fclose(full);
}

}  // namespace
}  // namespace strato::sdk::terminal
