/*
 * Tests TagDocument, which builds an element tree through TagHandle calls and writes it as text to
 * a ByteSink on Save. Handles come from GetRootTag and AddTag. Calls that break the building order
 * throw std::logic_error and leave the output unchanged. Save answers 1 only when every Write the
 * sink received returned true. Text that CP932 cannot hold keeps anything from reaching the sink
 * and is reported through GetUnconvertibleText. TestSink records what it receives and can be made
 * to fail from a chosen write on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/xml/TagDocument.h"

namespace {

// Keeps what it gets; from write number failAt on (1 the first) it answers false.
class TestSink : public ByteSink {
 public:
  // A failAt of 0 never fails.
  explicit TestSink(int failAt = 0) : failAt_(failAt) {}
  bool Write(std::string_view bytes) override {
    ++writes;
    if (failed) ++writesAfterFailure;
    // Once failed, it stays failed. With failAt 3, writes 1 and 2 are kept, while write 3 and
    // every later one return false and add nothing; the failing write is still counted.
    if (failAt_ > 0 && writes >= failAt_) failed = true;
    if (!failed) bytes_ += bytes;
    return !failed;
  }
  std::string bytes_;
  int writes = 0;
  int writesAfterFailure = 0;
  bool failed = false;

 private:
  int failAt_;
};

TEST(TagDocument, WritesTheTextFormByteForByte) {
  TestSink sink;
  TagDocument document(sink);
  TagHandle report = document.GetRootTag().AddTag("REPORT");
  TagHandle system = report.AddTag("SYSTEM");
  // The last argument 1 is the mode for a text child. An empty text, as in VERSION, is written as
  // a self-closing element.
  system.AddTag("GYOUMUPREFIX", "KQ25", 1);
  system.AddTag("VERSION", "", 1);
  TagHandle data = report.AddTag("DATA");
  data.SetAttr("note", "<&\">");
  TagHandle form = data.AddTag("HJK160119");
  TagHandle line = form.AddTag("TEIGAKU_MEISAI_19");
  line.SetAttr("line", "1");
  line.SetAttr("Page", "2");
  line.AddTag("ESCAPED", "a&b<c>d\"e'f", 1);
  line.AddTag("BREAKS", "x\ty\nz\r", 1);
  // The literal is split so that each hex escape ends where intended, since a hex escape consumes
  // every hex digit after it. The length of 7 keeps the embedded NUL and the d after it.
  line.AddTag("CONTROL",
              std::string("a\x01"
                          "b\x1f"
                          "c\0d",
                          7),
              1);
  line.AddTag("WIDE", "①㈱髙～ｱｲｳ", 1);
  // An element with neither children nor text is written self-closing, whether or not it has
  // attributes.
  form.AddTag("LEASE_MEISAI").SetAttr("line", "2");
  form.AddTag("EMPTY");
  ASSERT_EQ(document.Save(), 1);
  // Lines end in CR LF, and each level is indented by one more tab. Attribute values and text
  // escape the ampersand, angle brackets and double quote, but text keeps the apostrophe. Tab, LF
  // and CR become character references, other control bytes including NUL become a space, and the
  // wide text is written as CP932 bytes.
  const std::string expected =
      "<REPORT>\r\n"
      "\t<SYSTEM>\r\n"
      "\t\t<GYOUMUPREFIX>KQ25</GYOUMUPREFIX>\r\n"
      "\t\t<VERSION/>\r\n"
      "\t</SYSTEM>\r\n"
      "\t<DATA note=\"&lt;&amp;&quot;&gt;\">\r\n"
      "\t\t<HJK160119>\r\n"
      "\t\t\t<TEIGAKU_MEISAI_19 line=\"1\" Page=\"2\">\r\n"
      "\t\t\t\t<ESCAPED>a&amp;b&lt;c&gt;d&quot;e'f</ESCAPED>\r\n"
      "\t\t\t\t<BREAKS>x&#9;y&#10;z&#13;</BREAKS>\r\n"
      "\t\t\t\t<CONTROL>a b c d</CONTROL>\r\n"
      "\t\t\t\t<WIDE>\x87\x40\x87\x8a\xfb\xfc\x81\x60\xb1\xb2\xb3</WIDE>\r\n"
      "\t\t\t</TEIGAKU_MEISAI_19>\r\n"
      "\t\t\t<LEASE_MEISAI line=\"2\"/>\r\n"
      "\t\t\t<EMPTY/>\r\n"
      "\t\t</HJK160119>\r\n"
      "\t</DATA>\r\n"
      "</REPORT>\r\n";
  EXPECT_EQ(sink.bytes_, expected);
  EXPECT_EQ(document.GetUnconvertibleText(), "");
}

TEST(TagDocument, CallsOutOfOrderThrowAndChangeNothing) {
  struct Handles {
    // Adding OPEN as a sibling closes CLOSED, and REPORT already has a child, so any attribute set
    // on REPORT comes too late.
    TagHandle root, report, closed, open;
  };
  // A fixed document; the bad call comes between its two halves.
  auto write = [](const std::function<void(Handles&)>& bad) {
    TestSink sink;
    TagDocument document(sink);
    Handles h;
    h.root = document.GetRootTag();
    h.report = h.root.AddTag("REPORT");
    h.report.SetAttr("v", "1");
    h.closed = h.report.AddTag("CLOSED");
    h.closed.AddTag("T", "x", 1);
    h.open = h.report.AddTag("OPEN");
    if (bad) {
      // Each bad call must throw both before and after Save, and the bytes written must still
      // equal those of the run with no bad call.
      EXPECT_THROW(bad(h), std::logic_error);
    }
    h.open.SetAttr("a", "b");
    h.open.AddTag("E", "y", 1);
    EXPECT_EQ(document.Save(), 1);
    if (bad) {
      EXPECT_THROW(bad(h), std::logic_error) << "after Save";
    }
    // After Save every element is closed, so adding a child throws even in the run without a bad
    // call.
    EXPECT_THROW(h.open.AddTag("LATE"), std::logic_error);
    return sink.bytes_;
  };
  const std::string plain = write(nullptr);
  const std::pair<const char*, std::function<void(Handles&)>> cases[] = {
      {"child of a closed element", [](Handles& h) { h.closed.AddTag("Z"); }},
      {"text child of a closed element", [](Handles& h) { h.closed.AddTag("Z", "z", 1); }},
      {"attribute of a closed element", [](Handles& h) { h.closed.SetAttr("a", "b"); }},
      {"attribute after a child", [](Handles& h) { h.report.SetAttr("late", "1"); }},
      {"attribute of the root", [](Handles& h) { h.root.SetAttr("a", "b"); }},
      {"mode 0", [](Handles& h) { h.open.AddTag("E", "y", 0); }},
      {"mode 2", [](Handles& h) { h.open.AddTag("E", "y", 2); }},
      {"second element under the root", [](Handles& h) { h.root.AddTag("SECOND"); }},
      {"name with a blank", [](Handles& h) { h.open.AddTag("A B"); }},
      {"name starting with a digit", [](Handles& h) { h.open.AddTag("1A", "", 1); }},
      {"empty attribute name", [](Handles& h) { h.open.SetAttr("", "b"); }},
      {"handle of no document", [](Handles&) { TagHandle().AddTag("A"); }},
  };
  for (const auto& [name, bad] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(write(bad), plain);
  }
}

// Enough elements for the sink to get several pieces.
int WriteLargeDocument(TagDocument& document) {
  // Writes 2000 LINE elements of ten text children each; the next test requires this to reach the
  // sink in at least three Write calls.
  TagHandle report = document.GetRootTag().AddTag("REPORT");
  for (int i = 0; i < 2000; ++i) {
    TagHandle line = report.AddTag("LINE");
    line.SetAttr("line", std::to_string(i + 1));
    for (int j = 0; j < 10; ++j) line.AddTag("TEIGAKU_MEISAI_19_0100", "1234567890", 1);
  }
  return document.Save();
}

TEST(TagDocument, SaveAnswersWhetherEveryByteReachedTheSink) {
  TestSink counting;
  TagDocument whole(counting);
  ASSERT_EQ(WriteLargeDocument(whole), 1);
  const int writes = counting.writes;
  ASSERT_GE(writes, 3);
  // Fails at the first, a middle and the last write; with 10 writes that is 1, 5 and 10.
  for (int failAt : {1, writes / 2, writes}) {
    SCOPED_TRACE(failAt);
    TestSink sink(failAt);
    TagDocument document(sink);
    EXPECT_EQ(WriteLargeDocument(document), 0);
    // The count equal to failAt shows that Save made no Write after the one that returned false.
    EXPECT_EQ(sink.writes, failAt);  // nothing more after the failure
    EXPECT_EQ(document.GetUnconvertibleText(), "");
  }
}

TEST(TagDocument, TextsCp932CannotHoldStopTheDocument) {
  const std::string cases[] = {
      "a\xF0\x9F\x98\x80"
      "b",
      "\xE2\x82\xAC\xE2\x80\x8B", "bad\xFF"};
  for (const std::string& text : cases) {
    for (int where = 0; where < 3; ++where) {
      SCOPED_TRACE(text + " at " + std::to_string(where));
      TestSink sink;
      TagDocument document(sink);
      TagHandle report = document.GetRootTag().AddTag("REPORT");
      if (where == 0) report.SetAttr("a", text);
      if (where == 1) report.AddTag("T", text, 1);
      // Here the text goes into an element name, with an X after its first byte. The substr(1)
      // checked below is therefore held whole in all three placements.
      if (where == 2) report.AddTag(text.substr(0, 1) + "X" + text.substr(1));
      report.AddTag("AFTER", "x", 1);
      EXPECT_EQ(document.Save(), 0);
      // Nothing reaches the sink, not even the elements written before the bad text.
      EXPECT_EQ(sink.bytes_, "");
      EXPECT_NE(document.GetUnconvertibleText().find(text.substr(1)), std::string::npos);
    }
  }
}

}  // namespace
